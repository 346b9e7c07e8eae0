// Slow motion shaped by the player on the real DLL: with "Ease" at 300 ms every switch moves the
// time scale a frame at a time on the real process clock, monotonically, onto its exact end, and
// switching off ends with one 1.0 and then silence; with "While Aiming" an aim and a lock-on
// switch slow motion on and the aim's end off, while a hand toggle during the aim wins.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

#include <windows.h>

#include <cmath>

namespace kv::wine {

namespace {

constexpr int easeMs = 300;
// Frames are paced about 16 ms apart in real time; a busy machine may stretch one.
constexpr int slackMs = 200;

struct Ease {
    std::vector<float> scales; // one per frame, until the end was set
    int realMs = 0;            // from the switch to the frame that set the end
    bool oneCallAFrame = true;
};

// Runs frames until one sets `end` (at most two seconds), collecting the scale of each.
Ease followEase(Game& game, float end, ULONGLONG since) {
    Ease ease;
    while (GetTickCount64() - since < 2000) {
        game.runFrames(1);
        const std::vector<float> set = game.timeScales(game.lastFrame());
        if (set.empty()) {
            // An aim's switch comes in a frame of its own, before the ease starts.
            ease.oneCallAFrame = ease.oneCallAFrame && ease.scales.empty();
            continue;
        }
        ease.oneCallAFrame = ease.oneCallAFrame && set.size() == 1;
        ease.scales.push_back(set.back());
        if (set.back() == end) {
            break;
        }
    }
    ease.realMs = static_cast<int>(GetTickCount64() - since);
    return ease;
}

void checkEase(const Ease& ease, float from, float end, const std::string& what) {
    check(ease.oneCallAFrame, what + ": one SET_TIME_SCALE in every frame of the ease");
    check(!ease.scales.empty() && ease.scales.back() == end, what + ": ends exactly on " +
                                                                 listText(std::vector<float>{end}) +
                                                                 ", got " + listText(ease.scales));
    bool monotonic = true;
    float before = from;
    for (float scale : ease.scales) {
        monotonic = monotonic && std::abs(end - scale) <= std::abs(end - before) &&
                    std::min(from, end) <= scale && scale <= std::max(from, end);
        before = scale;
    }
    check(monotonic, what + ": moves only toward its end " + listText(ease.scales));
    check(ease.scales.size() >= 4,
          what + ": a new scale on several frames (" + std::to_string(ease.scales.size()) + ")");
    check(ease.realMs >= easeMs - 20 && ease.realMs <= easeMs + slackMs,
          what + ": over about " + std::to_string(easeMs) + " ms of real time (" +
              std::to_string(ease.realMs) + " ms)");
}

// After an ease back to normal speed: a few frames without any call.
void checkSilence(Game& game, const std::string& what) {
    std::vector<float> after;
    for (int i = 0; i < 5; ++i) {
        game.runFrames(1);
        const std::vector<float> set = game.timeScales(game.lastFrame());
        after.insert(after.end(), set.begin(), set.end());
    }
    check(after.empty(), what + ": then the time scale is left alone " + listText(after));
}

} // namespace

void easeAndAim() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    writeFile(settingsFile(*documents), "[Startup]\nFirst Start=0\n[Saved]\nTimescale=50\n"
                                        "[Slow Motion]\nEase=300\nWhile Aiming=1\n");
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    game.runFrames(1);
    game.runFor(cooldownMs);

    // The hand's switch, eased in and out.
    ULONGLONG at = GetTickCount64();
    game.tap(keyJ);
    checkEqual(listText(game.timeScales(game.lastFrame())), std::string("[]"),
               "J switches slow motion on; the ease starts at the next frame");
    checkEase(followEase(game, 0.5f, at), 1.0f, 0.5f, "J eases slow motion on to 0.5");
    game.runFor(cooldownMs);
    at = GetTickCount64();
    game.tap(keyJ);
    checkEqual(listText(game.timeScales(game.lastFrame())), std::string("[0.5]"),
               "J switches slow motion off: no 1.0 at the switch");
    checkEase(followEase(game, 1.0f, at), 0.5f, 1.0f, "J eases slow motion off to 1.0");
    checkSilence(game, "switched off by hand");

    // An aim: on while it lasts, off at its end.
    game.runFor(cooldownMs);
    at = GetTickCount64();
    game.aim(true);
    checkEase(followEase(game, 0.5f, at), 1.0f, 0.5f, "an aim eases slow motion on");
    game.runFor(200);
    checkEqual(listText(game.timeScales(game.lastFrame())), std::string("[0.5]"),
               "slow motion holds while the player aims");
    at = GetTickCount64();
    game.aim(false);
    checkEase(followEase(game, 1.0f, at), 0.5f, 1.0f, "the aim's end eases slow motion off");
    checkSilence(game, "switched off by the aim's end");

    // A lock-on, and the hand switching off during it: the lock-on's end switches nothing.
    game.runFor(cooldownMs);
    at = GetTickCount64();
    game.aim(false, true);
    checkEase(followEase(game, 0.5f, at), 1.0f, 0.5f, "a lock-on eases slow motion on");
    game.runFor(cooldownMs);
    at = GetTickCount64();
    game.tap(keyJ);
    checkEase(followEase(game, 1.0f, at), 0.5f, 1.0f, "J during the lock-on eases it off");
    checkSilence(game, "switched off by hand during the lock-on");
    game.aim(false, false);
    checkSilence(game, "the lock-on's end after the hand's switch");

    checkEqual(listText(game.unknownCalls()), std::string("[]"),
               "every native called has a hash the host knows");
    checkEqual(listText(game.miscountedCalls()), std::string("[]"),
               "every native gets the arguments the game reads");
}

} // namespace kv::wine
