// A documents folder whose name the ANSI code page cannot spell (Chinese and Japanese letters):
// the plug-in still finds it, makes its folders there and keeps its settings across a restart.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

#include <windows.h>

#include <shlobj.h>

namespace kv::wine {

namespace {

const wchar_t* const shellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points the user's documents folder (the "Personal" shell folder) elsewhere for as long as it
// lives, and puts the old value back after.
class DocumentsFolderOverride {
  public:
    // A failure does not throw; it leaves set_ false, which the caller has to ask for through
    // active().
    explicit DocumentsFolderOverride(const std::wstring& folder) {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, shellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                          &key_) != ERROR_SUCCESS) {
            // A null key tells the destructor that there is nothing to put back or close.
            key_ = nullptr;
            return;
        }
        // Counted in bytes, not characters: MAX_PATH is 260, so 520 bytes go in. The old value has
        // to be read before the next call overwrites it.
        DWORD size = sizeof old_;
        hadOld_ = RegQueryValueExW(key_, L"Personal", nullptr, &oldType_,
                                   reinterpret_cast<BYTE*>(old_), &size) == ERROR_SUCCESS;
        // The size includes the terminating null: a path of 10 characters is stored as 22 bytes.
        set_ = RegSetValueExW(key_, L"Personal", 0, REG_EXPAND_SZ,
                              reinterpret_cast<const BYTE*>(folder.c_str()),
                              static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    }
    ~DocumentsFolderOverride() {
        if (key_ == nullptr) {
            return;
        }
        // Written back with its old type, so that a path holding a variable such as %USERPROFILE%
        // is still expanded afterwards.
        if (hadOld_) {
            RegSetValueExW(key_, L"Personal", 0, oldType_, reinterpret_cast<const BYTE*>(old_),
                           static_cast<DWORD>((wcslen(old_) + 1) * sizeof(wchar_t)));
        } else {
            RegDeleteValueW(key_, L"Personal");
        }
        RegCloseKey(key_);
    }
    // A copy would restore the value and close the same key a second time.
    DocumentsFolderOverride(const DocumentsFolderOverride&) = delete;
    DocumentsFolderOverride& operator=(const DocumentsFolderOverride&) = delete;
    bool active() const { return set_; }

  private:
    HKEY key_ = nullptr;
    wchar_t old_[MAX_PATH] = {};
    DWORD oldType_ = REG_EXPAND_SZ;
    bool hadOld_ = false;
    bool set_ = false;
};

} // namespace

void unicodeDocuments() {
    // Asked for before the override exists, since afterwards the same call names the new folder.
    const auto usual = documentsFolder();
    if (!check(usual.has_value(), "the prefix has a documents folder")) {
        return;
    }
    // "文档 ドキュメント" beside the usual documents folder.
    const std::filesystem::path folder =
        usual->parent_path() / L"\u6587\u6863 \u30C9\u30AD\u30E5\u30E1\u30F3\u30C8";
    // Clears what an interrupted run may have left, so the first run finds no settings file.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    // Declared before the Game, so it is destroyed after it: the folder stays redirected for as
    // long as the game lives, and every early return restores the registry.
    DocumentsFolderOverride override(folder.wstring());
    if (!check(override.active(), "the registry points the documents folder at the new folder") ||
        !check(documentsFolder() == folder, "SHGetFolderPathW names the new folder")) {
        return;
    }
    char narrow[MAX_PATH] = {};
    // True only if the ANSI path leads to something that exists; a path with replacement
    // characters in it does not count. Under a code page that can spell the name, such as UTF-8,
    // the check below fails but the scenario goes on.
    const bool ansiNamesIt =
        SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, narrow)) &&
        GetFileAttributesA(narrow) != INVALID_FILE_ATTRIBUTES;
    check(!ansiNamesIt, "the ANSI calls cannot name the folder (so this test means something)");

    const std::filesystem::path file = settingsFile(folder);
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    checkEqual(game.runFrames(1), 1, "the first run starts up");
    SettingsValues expected = builtInValues();
    expected[keyIndex("Startup", "First Start")] = 0;
    checkFullSaveText(file, expected);
    check(game.unloadPlugin(), "the first run ends");

    // Between the runs the player edits the file.
    WritePrivateProfileStringW(L"Saved", L"Timescale", L"40", file.wstring().c_str());
    // Three nulls make the profile functions flush their cached copy, so the second run finds the
    // 40 in the file itself.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.wstring().c_str());

    check(game.loadPlugin(), "the second run loads the plug-in again");
    checkEqual(game.runFrames(1), 1, "the second run starts up");
    // The rest of the first run's expectation is kept, First Start=0 included, so only the
    // player's edit may differ.
    expected[keyIndex("Saved", "Timescale")] = 40;
    checkFullSaveText(file, expected);
    checkAllSettings(file, expected);
    // The plug-in has to be gone before its folder is deleted.
    game.unloadPlugin();
    std::filesystem::remove_all(folder, ignored);
}

} // namespace kv::wine
