// Flash mode: a sprint up to the speed cap, a turn, a run up a wall and the fall back down.
#include "core/state.h"
#include "sandbox.h"
#include "settings/settings.h"

#include <cstdio>

namespace kv::sandbox {

namespace {

void printRunHeader() {
    std::printf("frame   speed  heading state        x        y        z   wallPitch\n");
}

void printRunLine(const standin::Host& host) {
    const standin::World& world = host.world;
    std::printf("%5d %7.3f %8.2f %5d %8.2f %8.2f %8.2f %8.1f\n", host.frame().index,
                static_cast<double>(state.calculatedVelocity), static_cast<double>(world.heading),
                state.flashState, static_cast<double>(world.position.x),
                static_cast<double>(world.position.y), static_cast<double>(world.position.z),
                static_cast<double>(state.wallPitch));
}

// Runs frames, printing every tenth and every frame in which the Flash state changes.
void runAndPrint(standin::Host& host, int frames) {
    for (int i = 0; i < frames; ++i) {
        const std::int16_t before = state.flashState;
        host.runFrames(1);
        if (host.frame().index % 10 == 0 || state.flashState != before) {
            printRunLine(host);
        }
    }
}

void pressFlashSwitch(standin::Host& host) {
    host.pressKey(settings.keyFlash);
    host.runFrames(1);
    host.releaseKey(settings.keyFlash);
}

} // namespace

void showFlashRun(standin::Host& host) {
    heading("Flash mode: sprint, turn, run up a wall, fall back down");
    standin::World& world = host.world;
    // Flat ground at 0 and a wall 0.4 m thick and 12 m high across the way east of the start.
    world.position = {0.0f, 0.0f, 1.0f};
    world.heading = 0.0f;
    world.scene.boxes.push_back({30.0f, -100.0f, 0.0f, 30.4f, 100.0f, 12.0f});
    // 60 frames per second, as most players run: frames of 16 ms make a 20-ms step of speed and
    // turning in four frames of five.
    const int savedFrameMs = host.frameMs;
    host.frameMs = 16;
    settings.wallRunning = 1; // the menu's "Wall Running" option

    host.runFrames(8); // the shared hotkey cooldown runs out
    pressFlashSwitch(host);
    std::printf("Z pressed: Flash mode %s, indicator reads \"%s\"\n",
                state.flashModeEnabled ? "on" : "off", state.indicatorStatus.c_str());

    std::printf("sprinting north with forward held, at timescale %d (cap %.1f m/s)\n",
                settings.timescale, 7.5 * 100.0 / settings.timescale);
    printRunHeader();
    world.holdControl(1, 21); // sprint
    world.holdControl(2, 32); // forward
    runAndPrint(host, 150);

    std::printf("turning right (to the east) with the right control fully deflected\n");
    world.holdControl(2, 9);
    // 5 degrees a step: from north (0) down through 360 to east (270) in 18 steps.
    for (int i = 0; i < 40 && !(world.heading > 180.0f && world.heading <= 270.0f); ++i) {
        runAndPrint(host, 1);
    }
    world.releaseControl(2, 9);

    std::printf("running east into the wall, up it and over\n");
    runAndPrint(host, 480);

    std::printf("sprint and forward released\n");
    world.releaseControl(1, 21);
    world.releaseControl(2, 32);
    runAndPrint(host, 40);

    pressFlashSwitch(host);
    std::printf("Flash mode off after %d frames; final state %d, speed %.3f\n", host.frameCount(),
                state.flashState, static_cast<double>(state.calculatedVelocity));
    host.frameMs = savedFrameMs;
}

} // namespace kv::sandbox
