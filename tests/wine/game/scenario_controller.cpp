// The controller as the game process serves it through the plug-in's own XInput imports, which
// the scenarios point at a pad of their own: with no controller the empty slot is asked about once
// a second and the motors are never written; a pad plugged in later acts within a second; with a
// pad, one read a tick and the motors written only when a rumble starts and when it ends.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "import_patch.h"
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

constexpr DWORD notConnected = ERROR_DEVICE_NOT_CONNECTED;

// The pad on user index 0; the other indices are empty.
struct Pad {
    bool connected = false;
    WORD buttons = 0;
    std::array<int, XUSER_MAX_COUNT> reads{};
    int writesElsewhere = 0;
    std::vector<std::pair<WORD, WORD>> writes; // index 0's motor speeds, in order
} pad;

DWORD WINAPI readPad(DWORD userIndex, XINPUT_STATE* state) {
    if (userIndex < XUSER_MAX_COUNT) {
        ++pad.reads[userIndex];
    }
    if (userIndex != 0 || !pad.connected) {
        return notConnected;
    }
    ZeroMemory(state, sizeof *state);
    state->Gamepad.wButtons = pad.buttons;
    return ERROR_SUCCESS;
}

DWORD WINAPI writePad(DWORD userIndex, XINPUT_VIBRATION* vibration) {
    if (userIndex != 0) {
        ++pad.writesElsewhere;
        return notConnected;
    }
    pad.writes.emplace_back(vibration->wLeftMotorSpeed, vibration->wRightMotorSpeed);
    return pad.connected ? ERROR_SUCCESS : notConnected;
}

// The plug-in loaded with its XInput imports pointed at the scenario's pad, and started.
class PadGame {
  public:
    PadGame()
        : ok_(game.loadHostAndPlugin()),
          readPatch_(GetModuleHandleW(L"Kronavell.asi"), "xinput9_1_0.dll", "XInputGetState",
                     reinterpret_cast<void*>(&readPad)),
          writePatch_(GetModuleHandleW(L"Kronavell.asi"), "xinput9_1_0.dll", "XInputSetState",
                      reinterpret_cast<void*>(&writePad)) {
        ok_ = ok_ && check(readPatch_.active() && writePatch_.active(),
                           "the plug-in imports XInputGetState and XInputSetState");
        if (ok_) {
            game.runFrames(1);
        }
    }
    bool ok() const { return ok_; }
    bool slowMotionOn() const { return !game.timeScales(game.lastFrame()).empty(); }

    Game game;

  private:
    bool ok_;
    ImportPatch readPatch_;
    ImportPatch writePatch_;
};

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
    pad = Pad{};
    PadGame run;
    if (!run.ok()) {
        return;
    }
    // The start-up looks for controllers on every index, then for the first that answers.
    checkEqual(pad.reads[0], 3, "the start-up's two searches and its first tick asked index 0");
    const int reads = readsOfIndex0During(run.game, 2500);
    check(reads >= 2 && reads <= 3,
          "in 2.5 s the empty slot was asked about once a second: " + std::to_string(reads));
    checkEqual(pad.reads[1] + pad.reads[2] + pad.reads[3], 6,
               "the other indices only by the start-up's two searches");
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
    pad = Pad{};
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
