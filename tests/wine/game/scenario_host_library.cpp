// A host that is missing, or too old to have every host function: the plug-in registers
// nothing, calls nothing and the game goes on running.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

namespace kv::wine {

namespace {

std::filesystem::path programFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

} // namespace

void outdatedHost() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    Game game;
    const std::filesystem::path outdated = programFolder() / L"outdated-host" / L"ScriptHookV.dll";
    if (!check(game.loadHost(outdated.wstring()), "the outdated ScriptHookV.dll loads")) {
        return;
    }
    check(GetProcAddress(game.host(), "?nativeCall@@YAPEA_KXZ") == nullptr &&
              GetProcAddress(game.host(), "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z") !=
                  nullptr,
          "the outdated host lacks nativeCall alone");
    if (!check(game.loadPlugin(), "Kronavell.asi loads all the same")) {
        return;
    }
    check(!game.scriptRegistered(), "no script was registered");
    check(!game.keyboardHandlerRegistered(), "no keyboard handler was registered");
    checkEqual(game.runFrames(5), 0, "the host has no script to run");
    game.tap(keyJ);
    check(!std::filesystem::exists(*documents / L"Kronavell"), "the plug-in wrote nothing");
    check(game.unloadPlugin(), "FreeLibrary unloads the plug-in");
    check(true, "the game process is still running");
}

void noHost() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    Game game;
    if (!check(game.loadPlugin(), "Kronavell.asi loads without ScriptHookV.dll")) {
        return;
    }
    check(GetModuleHandleA("ScriptHookV.dll") == nullptr, "no host library is loaded");
    check(!std::filesystem::exists(*documents / L"Kronavell"), "the plug-in wrote nothing");
    check(game.unloadPlugin(), "FreeLibrary unloads the plug-in");
    check(true, "the game process is still running");
}

} // namespace kv::wine
