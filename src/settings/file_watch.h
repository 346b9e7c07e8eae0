#pragma once
// Notices when somebody else (a player in a text editor) has changed the settings file while the
// game runs: its last-write time is asked about once a second and held against the time the
// plug-in last saw, which every write of its own and every read renews.
#include <cstdint>
#include <string>

namespace kv {

// Takes the file's current time as seen, after the plug-in read it.
void noteSettingsFileSeen(const std::string& path);
// Takes the time of a file the plug-in has just written as seen.
void noteSettingsFileWritten(std::uint64_t time);

enum class FileChange {
    none,   // as last seen, or still gone
    edited, // there and changed since last seen (or back after it was gone)
    gone    // gone since last seen
};
// Asks the file system now whether the file was changed by somebody else since it was last seen,
// and takes what it finds as seen.
FileChange settingsFileChangeNow(const std::string& path);
// As settingsFileChangeNow, but asks the file system at most once per second of process-clock
// time (nowMs), and says none in between.
FileChange settingsFileChangedElsewhere(const std::string& path, std::int32_t nowMs);
// Back to the at-load state: nothing seen, the first question due at once.
void resetSettingsFileWatch();

} // namespace kv
