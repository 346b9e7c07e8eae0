// The controller as the game process serves it through the plug-in's own XInput imports, which
// the scenarios point at a pad of their own: with no controller the empty slot is asked about once
// a second and the motors are never written; a pad plugged in later acts within a second; with a
// pad, one read a tick and the motors written only when a rumble starts and when it ends.
#include "checks.h"
#include "documents.h"
#include "fake_pad.h"
#include "game.h"
#include "scenarios.h"

#include <windows.h>
#include <xinput.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kv::wine {

namespace {

int readsOfIndex0During(Game& game, int ms) {
    const int before = pad.reads[0];
    game.runFor(ms);
    return pad.reads[0] - before;
}

// Presses the pad's buttons for one frame, then lets the rumble run out frame by frame: the
// number of motor writes after each of the next `frames` frames.
std::vector<std::size_t> writesPerFrameAfterButton(Game& game, WORD buttons, int frames) {
    pad.writes.clear();
    pad.buttons = buttons;
    game.runFrames(1);
    pad.buttons = 0;
    std::vector<std::size_t> counts{pad.writes.size()};
    for (int i = 0; i < frames; ++i) {
        game.runFrames(1);
        counts.push_back(pad.writes.size());
    }
    return counts;
}

std::string listOf(const std::vector<std::size_t>& counts) {
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < counts.size(); ++i) {
        text << (i ? " " : "") << counts[i];
    }
    text << ']';
    return text.str();
}

} // namespace

void noController() {
    if (!freshDocuments()) {
        return;
    }
    pad = FakePad{};
    PadGame run;
    if (!run.ok()) {
        return;
    }
    // The start-up asks every index once; the first tick asks the one in use, index 0.
    checkEqual(pad.reads[0], 2, "the start-up's search and its first tick asked index 0");
    const int reads = readsOfIndex0During(run.game, 2500);
    check(reads >= 2 && reads <= 3,
          "in 2.5 s the empty slot was asked about once a second: " + std::to_string(reads));
    checkEqual(pad.reads[1] + pad.reads[2] + pad.reads[3], 3,
               "the other indices only by the start-up's search, once each");
    checkEqual(pad.writes.size() + static_cast<std::size_t>(pad.writesElsewhere), std::size_t{0},
               "no motor write while nothing rumbles");

    // A pad plugged in with the toggle's button held: slow motion within about a second.
    pad.connected = true;
    pad.buttons = 128;
    const ULONGLONG plugged = GetTickCount64();
    while (!run.slowMotionOn() && GetTickCount64() - plugged < 3000) {
        run.game.runFrames(1);
    }
    pad.buttons = 0;
    const auto waited = static_cast<int>(GetTickCount64() - plugged);
    check(run.slowMotionOn() && waited <= 1200,
          "the pad plugged in later switched slow motion on after " + std::to_string(waited) +
              " ms");
}

void controllerRumble() {
    if (!freshDocuments()) {
        return;
    }
    pad = FakePad{};
    pad.connected = true;
    PadGame run;
    if (!run.ok()) {
        return;
    }
    run.game.runFor(cooldownMs);
    const int frames = 30;
    const int before = pad.reads[0];
    run.game.runFrames(frames);
    checkEqual(pad.reads[0] - before, frames, "one read of index 0 a tick");
    checkEqual(pad.writes.size(), std::size_t{0}, "no motor write while nothing rumbles");

    struct Rumble {
        const char* action;
        WORD button;
        std::pair<WORD, WORD> speeds;
        int ticks;
    };
    const Rumble rumbles[] = {
        {"the slow-motion toggle", 128, {21845, 65535}, 10},
        {"slow down", 4, {0, 32767}, 2},
        {"faster", 8, {0, 32767}, 2},
        {"the Flash switch", 2, {43690, 13107}, 10},
    };
    for (const Rumble& rumble : rumbles) {
        run.game.runFor(cooldownMs);
        const std::vector<std::size_t> counts =
            writesPerFrameAfterButton(run.game, rumble.button, 20);
        // One write in the pressing frame, the stop `ticks` frames later, nothing after.
        std::vector<std::size_t> expected(21, 1);
        for (std::size_t i = static_cast<std::size_t>(rumble.ticks); i < expected.size(); ++i) {
            expected[i] = 2;
        }
        checkEqual(listOf(counts), listOf(expected),
                   std::string(rumble.action) + ": motor writes after each frame");
        const std::vector<std::pair<WORD, WORD>> speeds{rumble.speeds, {0, 0}};
        check(pad.writes == speeds, std::string(rumble.action) + ": its speeds, then a stop");
    }
    checkEqual(pad.writesElsewhere, 0, "only index 0 is written");
}

} // namespace kv::wine
