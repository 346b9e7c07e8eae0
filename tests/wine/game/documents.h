#pragma once
// The documents folder of the Wine prefix and the plug-in's settings file in it, seen through
// the same Windows calls the plug-in uses.
#include "common/files.h"
#include "common/settings_table.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kv::wine {

// The current user's documents folder as SHGetFolderPathW gives it, or nothing.
std::optional<std::filesystem::path> documentsFolder();
// <documents>\Kronavell\config\slowmo.ini
std::filesystem::path settingsFile(const std::filesystem::path& documents);
// Removes <documents>\Kronavell, so the plug-in starts as on a fresh install.
void removeKronavellFolder(const std::filesystem::path& documents);

// The documents folder with the plug-in's folder removed, checked to exist; nothing (and a failed
// check) when there is none.
std::optional<std::filesystem::path> freshDocuments();

// The key's integer through GetPrivateProfileIntW, with the given default.
std::uint32_t readSetting(const std::filesystem::path& file, const char* section, const char* key,
                          std::int32_t defaultValue);
// The plug-in writes its settings file off the game's frame, a moment after a change: these wait
// (up to three seconds) for what they expect before they read the file for good.
// The key's integer once it reads as expected (or the time is up).
std::uint32_t writtenSetting(const std::filesystem::path& file, const char* section,
                             const char* key, std::uint32_t expected);
// Waits until the file's text satisfies done; false when the time ran out.
template <class Done> bool waitForFile(const std::filesystem::path& file, Done done);
// Checks that every key of the table reads back as expected through GetPrivateProfileIntW.
void checkAllSettings(const std::filesystem::path& file, const SettingsValues& expected);
// Checks the file's text against the text a full save of these values writes into a new file.
void checkFullSaveText(const std::filesystem::path& file, const SettingsValues& expected);

bool waitForFileText(const std::filesystem::path& file,
                     bool (*done)(const std::string&, const void*), const void* context);
template <class Done> bool waitForFile(const std::filesystem::path& file, Done done) {
    return waitForFileText(
        file,
        [](const std::string& text, const void* context) {
            return (*static_cast<const Done*>(context))(text);
        },
        &done);
}

// Narrow text as UTF-16, for the wide Windows calls.
std::wstring widen(const std::string& utf8);

} // namespace kv::wine
