#pragma once
// Notices when somebody else (a player in a text editor) has changed the settings file while the
// game runs: its last-write time is asked about once a second and held against the time the
// plug-in last saw, which every write of its own and every read renews.
#include <cstdint>
#include <string>

namespace kv {

// Takes the file's current time as seen, after the plug-in wrote or read it.
void noteSettingsFileSeen(const std::string& path);
// Whether the file exists and was changed by somebody else since it was last seen; asks the file
// system at most once per second of process-clock time (nowMs), and false in between. A file that
// is gone is not changed; one that comes back is.
bool settingsFileChangedElsewhere(const std::string& path, std::int32_t nowMs);
// Back to the at-load state: nothing seen, the first question due at once.
void resetSettingsFileWatch();

} // namespace kv
