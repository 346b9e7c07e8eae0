#pragma once
// The settings file's text as the plug-in holds it in memory: read from disc at start-up and when
// somebody else edited the file, read and changed here on the frame, and handed whole to the file
// keeper to be written when it changed.
#include "settings/file_keeper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Reads the file at path into memory and starts keeping it.
void openSettingsFile(const std::string& path);
// Takes in the file as somebody else left it.
void takeInSettingsFile(EditedFile file);
// The key's value read as an integer, or defaultValue when the section or key is missing.
std::uint32_t settingsFileInt(std::string_view section, std::string_view key,
                              std::int32_t defaultValue);
// Sets a key in memory; storeSettingsFile hands the text over to be written.
void setSettingsFileValue(std::string_view section, std::string_view key, std::string_view value);
// Hands the text to the keeper when it changed since the last time and may be written (a file
// that could not be read is never written over).
void storeSettingsFile();
// Writes a text not yet written, on the calling thread (the plug-in's unload or the process's end).
void writePendingSettingsFile();
// Back to the at-load state: no text held.
void resetSettingsFileText();

} // namespace kv
