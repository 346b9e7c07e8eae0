// A restart of the game: what one run saved is what the next run starts with.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

namespace kv::wine {

// Both runs share one process and one Game; only the plug-in is unloaded and loaded again, so the
// settings file has to carry the value across.
void restart() {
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
    game.runFor(cooldownMs);
    // Two steps of 5 take the built-in 100 to 95 and then 90. Slow motion itself is still off
    // here; the steps are saved all the same.
    game.tap(keyPadPlus);
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    checkEqual(writtenSetting(file, "Saved", "Timescale", 90), 90u,
               "the first run saved Timescale 90");

    const std::string beforeUnload = readFile(file);
    check(game.unloadPlugin(), "the first run ends (FreeLibrary)");
    check(!game.scriptRegistered() && !game.keyboardHandlerRegistered(),
          "the first run unregistered");
    checkEqual(readFile(file), beforeUnload, "nothing is written at unload");

    check(game.loadPlugin(), "the second run loads the plug-in again");
    check(game.scriptRegistered() && game.keyboardHandlerRegistered(),
          "the second run registered again");
    checkEqual(game.runFrames(1), 1, "the second run starts up");
    // Everything but these two keys must still be at its built-in value, so a second start that
    // reset or dropped a key would show here.
    SettingsValues expected = builtInValues();
    expected[keyIndex("Startup", "First Start")] = 0;
    expected[keyIndex("Saved", "Timescale")] = 90;
    checkFullSaveText(file, expected);

    game.runFor(cooldownMs);
    game.tap(keyJ);
    // J only switches slow motion on; the time scale is set in the frame after it.
    game.runFrames(1);
    const std::vector<float> applied = game.timeScales(game.lastFrame());
    // Exact comparison works because both sides do the same single-precision multiplication. It
    // also demands exactly one call in the frame.
    check(applied == std::vector<float>{static_cast<float>(90) * 0.01f},
          "slow motion in the second run applies the saved 90 %: SET_TIME_SCALE " +
              listText(applied));
}

} // namespace kv::wine
