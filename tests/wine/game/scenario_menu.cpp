// The menu in the real DLL: a value changed and a key captured in the menu reach the settings
// file through the real private-profile functions and are in force after a restart.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

namespace kv::wine {

namespace {

constexpr std::uint32_t keyO = 79, keyK = 75, keyReturn = 13, keyPad2 = 98, keyPad6 = 102;

// One menu key press, with the cooldowns run out before it.
void step(Game& game, std::uint32_t key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        game.runFor(cooldownMs);
        game.tap(key);
    }
}

bool drew(const Game& game, const std::string& text) {
    for (const std::string& call : game.calls(game.lastFrame())) {
        if (call == "_ADD_TEXT_COMPONENT_STRING(\"" + text + "\")") {
            return true;
        }
    }
    return false;
}

} // namespace

void menu() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const std::filesystem::path file = settingsFile(*documents);
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    game.runFrames(1);
    step(game, keyReturn); // dismisses the welcome notice
    step(game, keyO);      // opens the menu on its main page
    game.runFrames(1);
    check(drew(game, "Mod Settings"), "the menu shows its main page");

    step(game, keyReturn); // "Mod Settings"
    step(game, keyPad6);   // "Slowmo Step: " 5 -> 6
    game.runFrames(1);
    check(drew(game, "Slowmo Step: 6"), "the value item shows the new step");
    checkEqual(writtenSetting(file, "Options", "Slowmo Step", 6), 6u,
               "the step is written at once");

    step(game, keyPad2, 3); // down to "Main Menu"
    step(game, keyReturn);
    step(game, keyPad2); // "Key Settings"
    step(game, keyReturn);
    step(game, keyReturn); // "Toggle Slowmo: J": capture
    game.runFrames(1);
    check(drew(game, "Toggle Slowmo: ><"), "the key item waits for its key");
    step(game, keyK);
    game.runFrames(1);
    check(drew(game, "Toggle Slowmo: K"), "K is taken");
    checkEqual(writtenSetting(file, "Keys", "Toggle Slowmo", 75), 75u, "K is saved as 75");
    step(game, keyO); // closes the menu

    check(game.unloadPlugin(), "the first run ends");
    check(game.loadPlugin(), "the second run loads the plug-in again");
    game.runFrames(1);
    checkEqual(writtenSetting(file, "Options", "Slowmo Step", 6), 6u,
               "the step survives the restart");
    checkEqual(writtenSetting(file, "Keys", "Toggle Slowmo", 75), 75u,
               "the binding survives the restart");
    step(game, keyK);
    game.runFrames(1);
    const std::vector<float> applied = game.timeScales(game.lastFrame());
    check(applied == std::vector<float>{1.0f},
          "K now switches slow motion on: SET_TIME_SCALE " + listText(applied));
}

} // namespace kv::wine
