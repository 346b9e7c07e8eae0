// How the plug-in comes to its host: ScriptHookV.dll is a static import of Kronavell.asi, so the
// Windows loader brings it in with the plug-in (even when Kronavell.asi is the first plug-in the
// game loads), and refuses the plug-in when the host is missing or too old to have every host
// function. A refused plug-in registers nothing and the game goes on running. The first-plugin
// scenario also reads what else the plug-in imports: the wide message box and shell calls, and the
// performance counter as its clock.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "pe_imports.h"
#include "scenarios.h"

#include <algorithm>

namespace kv::wine {

namespace {

// The eight host functions under their MSVC-decorated names, as the real ScriptHookV.dll exports
// them: spelled out here once more, apart from the plug-in's ScriptHookV.def, so that a typing
// error in that list shows.
const char* const hostFunctionNames[] = {
    "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z",
    "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z",
    "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z",
    "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z",
    "?scriptWait@@YAXK@Z",
    "?nativeInit@@YAX_K@Z",
    "?nativePush64@@YAX_K@Z",
    "?nativeCall@@YAPEA_KXZ",
};

} // namespace

void firstPlugin() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const auto imports = importedNames(programFolder() / L"Kronavell.asi", "ScriptHookV.dll");
    if (!check(imports.has_value(), "the import table of Kronavell.asi reads")) {
        return;
    }
    std::vector<std::string> expected(std::begin(hostFunctionNames), std::end(hostFunctionNames));
    std::vector<std::string> actual = *imports;
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    checkEqual(listText(actual), listText(expected),
               "Kronavell.asi imports the eight host functions by name from ScriptHookV.dll");

    // The message box and the shell call take the plug-in's UTF-8 text through the wide
    // functions; the ANSI ones would read it in the ANSI code page.
    const auto imported = [](const char* dll, const char* name) {
        const auto names = importedNames(programFolder() / L"Kronavell.asi", dll);
        return names && std::find(names->begin(), names->end(), name) != names->end();
    };
    check(imported("USER32.dll", "MessageBoxW") && !imported("USER32.dll", "MessageBoxA"),
          "the message box is MessageBoxW");
    check(imported("SHELL32.dll", "ShellExecuteW") && !imported("SHELL32.dll", "ShellExecuteA"),
          "the shell call is ShellExecuteW");
    // The process clock must not follow the system time, as the C runtime's clock() does there.
    check(imported("KERNEL32.dll", "QueryPerformanceCounter") && !imported("msvcrt.dll", "clock"),
          "the process clock is the performance counter, not the C runtime's clock()");

    check(GetModuleHandleW(L"ScriptHookV.dll") == nullptr,
          "no host library is in the process before the plug-in");
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    wchar_t hostPath[MAX_PATH] = {};
    GetModuleFileNameW(game.host(), hostPath, MAX_PATH);
    check(std::filesystem::equivalent(hostPath, programFolder() / L"ScriptHookV.dll"),
          "the loader found the ScriptHookV.dll beside the game's program");
    check(game.scriptRegistered(), "the plug-in registered its script");
    check(game.keyboardHandlerRegistered(), "the plug-in registered its keyboard handler");
    checkEqual(game.runFrames(3), 3, "the host runs the script");
    check(waitForFile(settingsFile(*documents),
                      [](const std::string& text) { return !text.empty(); }),
          "the first start wrote the settings");
    check(!game.calls(game.lastFrame()).empty(), "the script calls natives every frame");
    check(game.unloadPlugin(), "FreeLibrary unloads the plug-in");
    check(!game.scriptRegistered(), "unloading unregistered the script");
    check(GetModuleHandleW(L"ScriptHookV.dll") == game.host(),
          "the host stays loaded after the plug-in is gone");
}

void outdatedHost() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    Game game;
    const std::filesystem::path outdated = programFolder() / L"outdated-host" / L"ScriptHookV.dll";
    if (!check(game.loadHost(outdated.wstring()), "the outdated ScriptHookV.dll loads first")) {
        return;
    }
    check(GetProcAddress(game.host(), "?nativeCall@@YAPEA_KXZ") == nullptr &&
              GetProcAddress(game.host(), "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z") !=
                  nullptr,
          "the outdated host lacks nativeCall alone");
    check(!game.loadPlugin(), "the loader refuses Kronavell.asi");
    checkEqual(game.lastLoadError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND),
               "the load fails with error 127 (a procedure is missing)");
    check(GetModuleHandleW(L"Kronavell.asi") == nullptr, "the plug-in is not in the process");
    check(!game.scriptRegistered(), "no script was registered");
    check(!game.keyboardHandlerRegistered(), "no keyboard handler was registered");
    checkEqual(game.runFrames(5), 0, "the host has no script to run");
    game.tap(keyJ);
    check(!std::filesystem::exists(*documents / L"Kronavell"), "the plug-in wrote nothing");
    check(true, "the game process is still running");
}

void noHost() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    // A game folder without ScriptHookV.dll: a copy of the plug-in in a folder of its own, loaded
    // so that the loader looks for its imports there and in the system folder only (the folder
    // of this program, which holds the stand-in host, is left out).
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::filesystem::path folder = std::filesystem::path(temp) / L"kronavell-no-host";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::filesystem::path plugin = folder / L"Kronavell.asi";
    if (!check(std::filesystem::copy_file(programFolder() / L"Kronavell.asi", plugin, ignored),
               "a copy of Kronavell.asi lies in a folder without ScriptHookV.dll")) {
        return;
    }
    const HMODULE loaded =
        LoadLibraryExW(plugin.wstring().c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    const DWORD error = GetLastError();
    check(loaded == nullptr, "the loader refuses Kronavell.asi");
    checkEqual(error, static_cast<DWORD>(ERROR_MOD_NOT_FOUND),
               "the load fails with error 126 (a module is missing)");
    if (loaded != nullptr) {
        FreeLibrary(loaded);
    }
    check(GetModuleHandleW(L"ScriptHookV.dll") == nullptr, "no host library is loaded");
    check(!std::filesystem::exists(*documents / L"Kronavell"), "the plug-in wrote nothing");
    std::filesystem::remove_all(folder, ignored);
    check(true, "the game process is still running");
}

} // namespace kv::wine
