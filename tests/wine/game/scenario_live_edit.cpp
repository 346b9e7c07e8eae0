// The settings file edited from outside while the game runs, with the real Windows file times: the
// edit acts within two seconds and is not written back; the plug-in's own writes are never
// followed by a read. The game process counts the plug-in's whole-file reads (opens for reading,
// on whichever thread) through its own import of CreateFileW.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "import_patch.h"
#include "scenarios.h"

#include <windows.h>

#include <atomic>

namespace kv::wine {

namespace {

std::atomic<int> reads = 0;

HANDLE WINAPI countRead(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                        DWORD disposition, DWORD flags, HANDLE model) {
    if ((access & GENERIC_READ) != 0) {
        ++reads;
    }
    return CreateFileW(name, access, share, security, disposition, flags, model);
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
    ImportPatch patch(GetModuleHandleW(L"Kronavell.asi"), "KERNEL32.dll", "CreateFileW",
                      reinterpret_cast<void*>(&countRead));
    if (!check(patch.active(), "the plug-in imports CreateFileW")) {
        return;
    }
    game.runFrames(1);
    checkEqual(reads.load(), 1, "the start-up read the file once");
    game.runFor(cooldownMs);
    game.tap(keyJ);
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    checkEqual(writtenSetting(file, "Saved", "Timescale", 95), 95u, "keypad plus saved 95");

    reads = 0;
    game.runFor(2500);
    checkEqual(reads.load(), 0, "the plug-in's own write was not followed by a read");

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
    checkEqual(reads.load(), 1, "the file was read again, once");
    game.runFor(1500);
    check(readFile(file) == edited, "the edit was not written back");
    checkEqual(reads.load(), 1, "and not read again");
}

} // namespace kv::wine
