// The settings file edited from outside while the game runs, with the real Windows file times: the
// edit acts within two seconds and is not written back; the plug-in's own writes are never
// followed by a read. The game process counts the plug-in's reads through its own import of
// GetPrivateProfileIntW.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "import_patch.h"
#include "scenarios.h"

#include <windows.h>

namespace kv::wine {

namespace {

int reads = 0;

UINT WINAPI countRead(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR file) {
    ++reads;
    return GetPrivateProfileIntW(section, key, defaultValue, file);
}

bool timeScaleSeen(const Game& game, float scale) {
    for (float seen : game.timeScales(game.lastFrame())) {
        if (seen == scale) {
            return true;
        }
    }
    return false;
}

} // namespace

void liveEdit() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const std::filesystem::path file = settingsFile(*documents);
    writeFile(file, "[Startup]\nFirst Start=0\n");
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    ImportPatch patch(GetModuleHandleW(L"Kronavell.asi"), "KERNEL32.dll", "GetPrivateProfileIntW",
                      reinterpret_cast<void*>(&countRead));
    if (!check(patch.active(), "the plug-in imports GetPrivateProfileIntW")) {
        return;
    }
    game.runFrames(1);
    checkEqual(reads, 30, "the start-up read every key");
    game.runFor(cooldownMs);
    game.tap(keyJ);
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    checkEqual(readSetting(file, "Saved", "Timescale", -1), 95u, "keypad plus saved 95");

    reads = 0;
    game.runFor(2500);
    checkEqual(reads, 0, "the plug-in's own write was not followed by a read");

    // Another program writes the file.
    WritePrivateProfileStringW(L"Saved", L"Timescale", L"50", file.wstring().c_str());
    const std::string edited = readFile(file);
    const ULONGLONG written = GetTickCount64();
    while (!timeScaleSeen(game, 0.5f) && GetTickCount64() - written < 4000) {
        game.runFrames(1);
    }
    const auto waited = static_cast<int>(GetTickCount64() - written);
    check(timeScaleSeen(game, 0.5f) && waited <= 2000,
          "the edited time scale acted after " + std::to_string(waited) + " ms");
    checkEqual(reads, 30, "every key was read again, once");
    game.runFor(1500);
    check(readFile(file) == edited, "the edit was not written back");
    checkEqual(reads, 30, "and not read again");
}

} // namespace kv::wine
