// The menu from the controller, through the plug-in's own XInput imports: LB + RB opens it, the
// game's controls on the D-pad, A and B are held off on every frame it is open, the controller
// hotkeys rest, and B closes it.
#include "checks.h"
#include "documents.h"
#include "fake_pad.h"
#include "game.h"
#include "scenarios.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kv::wine {

namespace {

// 0x0100 for LB plus 0x0200 for RB is 768 in decimal, the number the settings text below gives as
// Open Combo.
constexpr WORD lbAndRb = 0x0300;
constexpr WORD rightThumb = 0x0080; // the slow-motion toggle's button
constexpr WORD dpadDown = 0x0002;
constexpr WORD buttonB = 0x2000;

// Keeps the order of the calls. The opening bracket is part of the prefix, so a native whose name
// merely begins with the same words does not count.
std::vector<std::string> callsNamed(const Game& game, int frame, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& call : game.calls(frame)) {
        if (call.rfind(name + "(", 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

// The quotes belong to the search text: SELECT does not match inside a longer sound name.
bool soundPlayed(const Game& game, int frame, const std::string& sound) {
    const auto sounds = callsNamed(game, frame, "PLAY_SOUND_FRONTEND");
    return std::any_of(sounds.begin(), sounds.end(), [&](const std::string& call) {
        return call.find("\"" + sound + "\"") != std::string::npos;
    });
}

// Holds the buttons for exactly one frame. The release is seen only by the next frame, so right
// after this call lastFrame() is still the frame of the press.
void pressFor(Game& game, WORD buttons) {
    pad.buttons = buttons;
    game.runFrames(1);
    pad.buttons = 0;
}

} // namespace

void padMenu() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    writeFile(settingsFile(*documents), "[Startup]\nFirst Start=0\n[Pad Menu]\nOpen Combo=768\n");
    // The pad is shared state outside the game, so it is reset and connected before the game is
    // created.
    pad = FakePad{};
    pad.connected = true;
    PadGame run;
    if (!run.ok()) {
        return;
    }
    Game& game = run.game;
    game.runFor(cooldownMs);
    check(callsNamed(game, game.lastFrame(), "DISABLE_CONTROL_ACTION").empty(),
          "no control is held off while the menu is closed");

    pressFor(game, lbAndRb);
    check(soundPlayed(game, game.lastFrame(), "SELECT"), "LB + RB opened the menu with SELECT");
    // The buttons are already up in these frames, so the controls must stay held off because the
    // menu is open, not because LB + RB are down.
    for (int frame = 0; frame < 3; ++frame) {
        game.runFrames(1);
        const auto held = callsNamed(game, game.lastFrame(), "DISABLE_CONTROL_ACTION");
        checkEqual(held.size(), std::size_t{27}, "27 of the game's controls held off this frame");
        // A failed checkEqual does not end the scenario, and front() on an empty vector is
        // undefined.
        if (!held.empty()) {
            checkEqual(held.front(), std::string("DISABLE_CONTROL_ACTION(0, 27, 0)"),
                       "the phone first, in the player's input group");
        }
    }
    checkEqual(listText(game.miscountedCalls()), std::string("[]"),
               "DISABLE_CONTROL_ACTION gets the arguments the game reads");

    game.runFor(cooldownMs);
    pressFor(game, dpadDown);
    check(soundPlayed(game, game.lastFrame(), "NAV_UP_DOWN"), "D-pad down moved the selection");
    game.runFor(cooldownMs);
    pressFor(game, rightThumb);
    // A toggle shows after one frame, as the last step of this scenario relies on; waiting two
    // makes sure a late one is not missed.
    game.runFrames(2);
    check(!run.slowMotionOn(), "the toggle's button rests while the pad drives the menu");

    game.runFor(cooldownMs);
    pressFor(game, buttonB);
    check(soundPlayed(game, game.lastFrame(), "CANCEL"), "B closed the menu with CANCEL");
    game.runFrames(1);
    check(callsNamed(game, game.lastFrame(), "DISABLE_CONTROL_ACTION").empty(),
          "the game's controls are its own again");
    // The counterpart to the press made in the open menu: the same button now has to work, which
    // proves that the menu was what stopped it before.
    game.runFor(cooldownMs);
    pressFor(game, rightThumb);
    game.runFrames(1);
    check(run.slowMotionOn(), "with the menu closed the toggle's button acts again");
}

} // namespace kv::wine
