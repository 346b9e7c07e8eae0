// What the settings file costs the game's frame on the real DLL: the time the plug-in's script
// runs in a frame that changes a setting, in a key capture's frame (a full save) and in the frame
// that takes in a file edited elsewhere, each against idle frames in the same state (the median of
// each). Not a test (times depend on the machine): scripts/frame-costs.sh runs it and fails when a
// frame costs more than its goal.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kv::wine {

namespace {

constexpr std::uint32_t keyO = 79, keyK = 75, keyReturn = 13, keyPad2 = 98, keyPad4 = 100,
                        keyPad6 = 102;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double idleMedian(Game& game, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        game.runFrames(1);
        times.push_back(game.tickMicros(game.lastFrame()));
    }
    return median(times);
}

void step(Game& game, std::uint32_t key) {
    game.runFor(cooldownMs);
    game.tap(key);
}

bool scaleSeen(const Game& game, int frame, float scale) {
    const std::vector<float> scales = game.timeScales(frame);
    return std::find(scales.begin(), scales.end(), scale) != scales.end();
}

void report(const char* what, double micros, double idle, double goal) {
    std::printf("  %-44s %8.0f us  %5.2f x idle (goal: at most %.0f x)\n", what, micros,
                micros / idle, goal);
    check(micros <= goal * idle, std::string(what) + " within its goal");
}

} // namespace

void frameCosts() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const std::filesystem::path file = settingsFile(*documents);
    writeFile(file, "[Startup]\r\nFirst Start=0\r\n");
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    game.runFor(1000);

    const double idle = idleMedian(game, 300);
    std::printf("  %-44s %8.0f us\n", "idle frame (median of 300)", idle);

    // Slow down and faster save "Timescale".
    std::vector<double> steps;
    for (int i = 0; i < 16; ++i) {
        step(game, i % 2 == 0 ? keyPadPlus : keyPadMinus);
        steps.push_back(game.tickMicros(game.lastFrame()));
    }
    report("a slow-down or faster step (a save)", median(steps), idle, 2);

    // Slow motion on: the time scale shows the frame after an edit was taken in.
    step(game, keyJ);
    game.runFor(500);
    std::vector<double> reads;
    for (int i = 0; i < 8; ++i) {
        const int scale = i % 2 == 0 ? 60 : 70;
        writeFile(file, "[Startup]\r\nFirst Start=0\r\n[Saved]\r\nTimescale=" +
                            std::to_string(scale) + "\r\n");
        const int from = game.frameCount();
        for (int frame = 0; frame < 300 && !scaleSeen(game, game.lastFrame(), scale * 0.01f);
             ++frame) {
            game.runFrames(1);
        }
        if (game.lastFrame() > from) {
            reads.push_back(game.tickMicros(game.lastFrame() - 1));
        }
        game.runFor(300);
    }
    report("the frame that takes in an edited file", median(reads), idle, 4);
    step(game, keyJ);

    // A value changed in the menu ("Slowmo Step" on the settings page): against idle frames on
    // that page.
    step(game, keyO);
    step(game, keyReturn);
    game.runFor(500);
    const double settingsPageIdle = idleMedian(game, 200);
    std::printf("  %-44s %8.0f us\n", "idle frame on the settings page (median)", settingsPageIdle);
    std::vector<double> values;
    for (int i = 0; i < 16; ++i) {
        step(game, i % 2 == 0 ? keyPad6 : keyPad4);
        values.push_back(game.tickMicros(game.lastFrame()));
    }
    report("a frame that changes a value in the menu", median(values), settingsPageIdle, 2);
    step(game, keyO);

    // The key capture of "Toggle Slowmo" on the key page: against idle frames on that page.
    step(game, keyO);
    step(game, keyPad2);
    step(game, keyReturn);
    game.runFor(500);
    const double pageIdle = idleMedian(game, 200);
    std::printf("  %-44s %8.0f us\n", "idle frame on the key page (median of 200)", pageIdle);
    std::vector<double> captures;
    for (int i = 0; i < 8; ++i) {
        step(game, keyReturn); // capture
        step(game, i % 2 == 0 ? keyK : keyJ);
        captures.push_back(game.tickMicros(game.lastFrame()));
    }
    report("a key capture's frame (a full save)", median(captures), pageIdle, 4);
    step(game, keyO);

    // Informative: the first frame after a pause starts the settings keeper again.
    std::vector<double> restarts;
    for (int i = 0; i < 5; ++i) {
        Sleep(600);
        game.runFrames(1);
        restarts.push_back(game.tickMicros(game.lastFrame()));
    }
    std::printf("  %-44s %8.0f us  %5.2f x idle (informative)\n",
                "the first frame after a 600 ms pause", median(restarts), median(restarts) / idle);
}

} // namespace kv::wine
