// A first start: the plug-in registers on load, makes its folders and writes every key through
// the real private-profile calls, and unregisters on unload.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

namespace kv::wine {

void freshStart() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    check(game.scriptRegistered(), "the plug-in registered its script");
    check(game.keyboardHandlerRegistered(), "the plug-in registered its keyboard handler");
    check(!std::filesystem::exists(*documents / L"Kronavell"),
          "nothing is written before the script first runs");

    checkEqual(game.runFrames(1), 1, "the host runs the first frame");
    check(std::filesystem::is_directory(*documents / L"Kronavell" / L"config"),
          "the first start made Documents\\Kronavell\\config");
    SettingsValues expected = builtInValues();
    expected[keyIndex("Startup", "First Start")] = 0; // the welcome notice saved it cleared
    checkFullSaveText(settingsFile(*documents), expected);
    checkAllSettings(settingsFile(*documents), expected);

    checkEqual(game.runFrames(3), 3, "the script goes on running frame after frame");
    checkEqual(listText(game.unknownCalls()), std::string("[]"),
               "every native called has a hash the host knows");
    check(game.unloadPlugin(), "FreeLibrary unloads the plug-in");
    check(!game.scriptRegistered(), "unloading unregistered the script");
    check(!game.keyboardHandlerRegistered(), "unloading unregistered the keyboard handler");
    // What the host received: the unload names exactly the module and the handler the load
    // registered, so no part of the plug-in stays registered once its code is gone.
    checkEqual(
        listText(game.registrations()),
        std::string("[scriptRegister(A, B), keyboardHandlerRegister(C), scriptUnregister(A), "
                    "keyboardHandlerUnregister(C)]"),
        "the host's register and unregister calls");
    checkEqual(game.runFrames(1), 0, "no script runs after the unload");
}

} // namespace kv::wine
