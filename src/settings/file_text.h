#pragma once
// The settings file's text as the plug-in holds it in memory: read from disc at start-up and when
// somebody else edited the file, read and changed here on the frame, and handed whole to the file
// keeper (settings/file_keeper) to be written when it changed. The settings unit reaches its file
// through here alone.
#include "settings/file_keeper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Reads the file at path into memory and starts keeping it.
void openSettingsFile(const std::string& path);
// Whether the text in memory is the file's. It is not while the file could not be read (at
// start-up, or when an edit made elsewhere could not be read): nothing is handed over to be
// written then, so the player's file is never written over with a text that lacks what it holds.
bool settingsFileRead();
// The key's value read as an integer, or defaultValue when the section or key is missing.
std::uint32_t settingsFileInt(std::string_view section, std::string_view key,
                              std::int32_t defaultValue);
// Sets a key in memory; storeSettingsFile hands the text over to be written.
void setSettingsFileValue(std::string_view section, std::string_view key, std::string_view value);
// Hands the text to the keeper when it changed since the last time and is the file's.
void storeSettingsFile();

// What the once-a-tick look at the file took in.
enum class EditTakenIn {
    none,      // nothing new
    read,      // an edit made elsewhere: the text in memory is the file's now
    gone,      // the file was removed: the text is empty, and the next change writes a file that
               // holds only what it sets, as the Windows functions would
    unreadable // an edit that could not be read: the text stays as it was and is not the file's
               // until a later read works (the keeper reads it again about a second later)
};
// Called once a tick: keeps the file (see file_keeper.h) and takes in the file as somebody else
// left it.
EditTakenIn takeInEditedSettingsFile(std::int32_t nowMs);
// Whether a text handed over has not reached the disc yet, and how its last try went.
inline FileWriteWait settingsFileWriteWait() {
    return fileWriteWait();
}

// Writes a text not yet written, on the calling thread (the plug-in's unload or the process's end).
void writeSettingsFileNow();
// Back to the at-load state: no text held, nothing kept.
void resetSettingsFileText();

} // namespace kv
