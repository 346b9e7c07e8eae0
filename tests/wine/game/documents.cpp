/*
 * Finds the settings file under the user's documents folder, clears the plug-in's folder for a
 * fresh start and compares the file with expected values. The comparisons go through
 * waitForFileText, which polls a predicate until it holds or the time is up. The file is then read
 * once more and that last read is what gets reported, so a timeout shows up as an ordinary
 * mismatch with the actual values.
 */
#include "documents.h"

#include "checks.h"

#include <windows.h>

#include <fstream>
#include <shlobj.h>
#include <sstream>

namespace kv::wine {

std::optional<std::filesystem::path> documentsFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, path))) {
        return std::nullopt;
    }
    return std::filesystem::path(path);
}

std::filesystem::path settingsFile(const std::filesystem::path& documents) {
    return documents / L"Kronavell" / L"config" / L"slowmo.ini";
}

void removeKronavellFolder(const std::filesystem::path& documents) {
    // The overload with an error code does not throw: a folder that was never there is no error,
    // and one that cannot be removed goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(documents / L"Kronavell", ignored);
}

std::optional<std::filesystem::path> freshDocuments() {
    const std::optional<std::filesystem::path> documents = documentsFolder();
    if (!check(documents && std::filesystem::is_directory(*documents),
               "the prefix has a documents folder")) {
        return std::nullopt;
    }
    removeKronavellFolder(*documents);
    return documents;
}

std::wstring widen(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    // The length is passed explicitly, so the count has no terminator: "Keys" gives 4, and the
    // string is exactly 4 wide characters long.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// A negative default comes back wrapped in the unsigned result: -1 as 4294967295.
std::uint32_t readSetting(const std::filesystem::path& file, const char* section, const char* key,
                          std::int32_t defaultValue) {
    return GetPrivateProfileIntW(widen(section).c_str(), widen(key).c_str(), defaultValue,
                                 file.wstring().c_str());
}

bool waitForFileText(const std::filesystem::path& file,
                     bool (*done)(const std::string&, const void*), const void* context) {
    const ULONGLONG until = GetTickCount64() + 3000;
    // Tested before the clock, so the file is read at least once; a file that is not there yet
    // counts as empty text.
    while (!done(readFile(file), context)) {
        if (GetTickCount64() > until) {
            return false;
        }
        Sleep(5);
    }
    return true;
}

std::uint32_t writtenSetting(const std::filesystem::path& file, const char* section,
                             const char* key, std::uint32_t expected) {
    waitForFile(
        file, [&](const std::string&) { return readSetting(file, section, key, -1) == expected; });
    return readSetting(file, section, key, -1);
}

void checkAllSettings(const std::filesystem::path& file, const SettingsValues& expected) {
    // A default that no key holds, so a key that is missing cannot pass for one that is there.
    constexpr std::int32_t missing = -12345;
    waitForFile(file, [&](const std::string&) {
        for (std::size_t i = 0; i < settingsKeys.size(); ++i) {
            const SettingsKey& entry = settingsKeys[i];
            // The cast undoes the unsigned wrap: a missing key returns 4294954951, which becomes
            // -12345 again before it is compared with the 64-bit value.
            if (static_cast<std::int32_t>(readSetting(file, entry.section, entry.key, missing)) !=
                expected[i]) {
                return false;
            }
        }
        return true;
    });
    // Runs even after a timeout, so each wrong key gets a failed line of its own.
    for (std::size_t i = 0; i < settingsKeys.size(); ++i) {
        const SettingsKey& entry = settingsKeys[i];
        const auto actual = static_cast<std::int64_t>(
            static_cast<std::int32_t>(readSetting(file, entry.section, entry.key, missing)));
        std::ostringstream what;
        what << "[" << entry.section << "] " << entry.key << " reads back";
        checkEqual(actual, expected[i], what.str());
    }
}

void checkFullSaveText(const std::filesystem::path& file, const SettingsValues& expected) {
    const std::string text = fullSaveText(expected);
    waitForFile(file, [&](const std::string& now) { return now == text; });
    checkEqual(readFile(file), fullSaveText(expected),
               "the settings file holds every key of a full save, in order, CRLF");
}

} // namespace kv::wine
