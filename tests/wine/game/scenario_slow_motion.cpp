// Slow motion from the keyboard: J switches it on and off, keypad plus slows it down by one step;
// each step reaches SET_TIME_SCALE and is saved as "Timescale" at once.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

namespace kv::wine {

namespace {

// The game time scale for a percentage, in single precision as the plug-in computes it.
float timeScaleOf(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

void checkTimeScales(const Game& game, int frame, const std::vector<float>& expected,
                     const std::string& what) {
    const std::vector<float> actual = game.timeScales(frame);
    check(actual == expected,
          what + ": SET_TIME_SCALE " + listText(actual) + ", expected " + listText(expected));
}

} // namespace

void slowMotion() {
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

    game.tap(keyJ);
    checkTimeScales(game, game.lastFrame(), {}, "J switches slow motion on, to apply next frame");
    game.runFrames(1);
    checkTimeScales(game, game.lastFrame(), {timeScaleOf(100)},
                    "slow motion at 100 % holds the game at normal speed");

    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    checkEqual(writtenSetting(file, "Saved", "Timescale", 95), 95u,
               "keypad plus saved Timescale 95 in the frame it acted");
    game.runFrames(1);
    checkTimeScales(game, game.lastFrame(), {timeScaleOf(95)}, "the next frame applies 95 %");

    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    checkEqual(writtenSetting(file, "Saved", "Timescale", 90), 90u,
               "a second step saved Timescale 90");
    game.runFrames(1);
    checkTimeScales(game, game.lastFrame(), {timeScaleOf(90)}, "the next frame applies 90 %");

    game.runFor(cooldownMs);
    game.tap(keyJ);
    checkTimeScales(game, game.lastFrame(), {timeScaleOf(90), 1.0f},
                    "J switches slow motion off: normal speed in the same frame");
    game.runFrames(3);
    checkTimeScales(game, game.lastFrame(), {}, "while off the time scale is left alone");
    checkEqual(writtenSetting(file, "Saved", "Timescale", 90), 90u,
               "switching off keeps the saved Timescale");
    checkEqual(listText(game.unknownCalls()), std::string("[]"),
               "every native called has a hash the host knows");
    checkEqual(listText(game.miscountedCalls()), std::string("[]"),
               "every native gets the arguments the game reads");
}

} // namespace kv::wine
