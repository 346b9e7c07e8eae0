// The sounds are missing: the plug-in tells the player in a message box, through MessageBoxW with
// its text intact, and goes on. The game process stands in for the box (it would wait for a
// click) by patching the plug-in's import of MessageBoxW.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "import_patch.h"
#include "scenarios.h"

#include <windows.h>

#include <string>
#include <vector>

namespace kv::wine {

namespace {

struct Box {
    std::wstring title;
    std::wstring text;
    UINT type = 0;
};

std::vector<Box> boxes;

int WINAPI recordMessageBox(HWND, LPCWSTR text, LPCWSTR title, UINT type) {
    boxes.push_back({title ? title : L"", text ? text : L"", type});
    return IDOK;
}

std::string narrow(const std::wstring& wide) {
    std::string out;
    for (wchar_t c : wide) {
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

} // namespace

void missingSounds() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    HMODULE plugin = GetModuleHandleW(L"Kronavell.asi");
    ImportPatch patch(plugin, "USER32.dll", "MessageBoxW",
                      reinterpret_cast<void*>(&recordMessageBox));
    if (!check(patch.active(), "the plug-in imports MessageBoxW")) {
        return;
    }
    // A game folder without the plug-in's sounds: the paths are relative to it.
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::filesystem::path folder = std::filesystem::path(temp) / L"kronavell-no-sounds";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    wchar_t gameFolder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, gameFolder);
    SetCurrentDirectoryW(folder.wstring().c_str());

    game.runFrames(1);
    game.runFor(cooldownMs);
    game.tap(keyPadPlus); // 95 %: switching on now plays a sound
    game.runFor(cooldownMs);
    game.tap(keyJ);
    SetCurrentDirectoryW(gameFolder);

    if (checkEqual(boxes.size(), std::size_t{1}, "switching slow motion on showed one box")) {
        const std::wstring expected = L"Unable to open Kronavell\\sounds\\slowdown.wav! (2)\r\n\r\n"
                                      L"Make sure that you installed the Kronavell correctly.\r\n"
                                      L"Consider the readme.txt for more information!";
        checkEqual(narrow(boxes[0].title), std::string("Kronavell - Error"), "the box's title");
        check(boxes[0].text == expected, "the box's text arrives whole: " + narrow(boxes[0].text));
        checkEqual(boxes[0].type, static_cast<UINT>(MB_OK), "one OK button, no icon");
    }
    game.runFrames(2);
    check(!game.timeScales(game.lastFrame()).empty(), "slow motion is on all the same");
    std::filesystem::remove_all(folder, ignored);
}

} // namespace kv::wine
