#pragma once
// Notices when somebody else (a player in a text editor) has changed the settings file while the
// game runs: its last-write time is asked about at most once a second and held against the time
// taken as seen, which the keeper renews after each write of its own and each read that worked.
//
// The watch is the settings keeper's own state (settings/file_keeper): only one thread uses it at
// a time (the keeper thread while one runs, the frame where none can be started), and nothing else
// calls these functions.
#include <cstdint>
#include <optional>
#include <string>

namespace kv {

enum class FileChange {
    none,   // as last seen, or still gone
    edited, // there and changed since last seen (or back after it was gone)
    gone    // gone since last seen
};

// What one question found: the change, and the time the file had then (nothing when it is gone).
struct FileLook {
    FileChange change = FileChange::none;
    std::optional<std::uint64_t> time;
};

// Asks the file system whether the file's time differs from the one taken as seen, at most once
// per second of process-clock time (nowMs): in between, and when nothing changed, the answer is
// none. Nothing is taken as seen here: the keeper does that once it has read what it found, so a
// file that could not be read is asked about, and read, again.
FileLook settingsFileChangedElsewhere(const std::string& path, std::int32_t nowMs);
// Takes a time as seen: the time a file had before the keeper read it, or the time of a file it
// has just written (nothing: the file is gone).
void takeSettingsFileTimeAsSeen(std::optional<std::uint64_t> time);
// Back to the at-load state: nothing seen, the first question due at once.
void resetSettingsFileWatch();

} // namespace kv
