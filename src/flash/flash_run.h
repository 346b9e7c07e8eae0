#pragma once
// The Flash run: the switch and everything a run measures and keeps from one tick to the next.
// Only flash/ writes it; the overlay, the indicator and the tools read it through flashRun().
#include "base/owned.h"
#include "host/types.h"

#include <cstdint>

namespace kv {

// The mode of the last Flash tick, held in FlashRun::flashState; the debug overlay shows these
// numbers. (The field is a plain 16-bit integer: it shows whatever it holds.)
enum FlashState : std::int16_t {
    flashOnGround = 0,   // running on the ground
    flashOnWater = 1,    // running on water, held at its surface
    flashOnWall = 2,     // running up a wall
    flashAirborne = 3,   // in the air
    flashStandingBy = 4, // Flash mode on, but leaving the ped to the game
};

struct FlashRun {
    bool flashModeEnabled = false;

    // The player as sampled at the start of every Flash tick.
    Player playerId = 0;
    Ped playerPed = 0;
    float playerX = 0.0f;
    float playerY = 0.0f;
    float playerZ = 0.0f;
    float facingHeading = 0.0f;     // where the ped faces, degrees
    float calculatedHeading = 0.0f; // where the run goes, degrees
    float cameraYaw = 0.0f;         // the gameplay camera's yaw, 0 to 360 degrees
    // 100 / timescale: how much faster than the slowed world the run goes (25 at a timescale of 0).
    float inverseTimeScale = 0.0f;

    // The run's motion.
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float velocityZ = 0.0f;
    float calculatedSpeed = 0.0f; // the running speed the run computes, metres per second
    std::int16_t flashState = flashOnGround; // a FlashState
    // Milliseconds of frame time short of a whole 20-ms step, kept for the next Flash tick; 0 when
    // Flash mode is switched on.
    std::int32_t flashStepCarry = 0;

    // What the probes found.
    float waterHeight = 0.0f;
    float groundHeight = 0.0f;
    float wallPitch = 0.0f;
    // Probes cast and hits in the last Flash tick with the debug HUD on (the overlay shows them).
    std::uint32_t raysCast = 0;
    std::uint32_t hitsRegistered = 0;

    // The running clip and the sparks.
    bool animationRuns = false;
    const char* flashAnimDict = "move_m@generic";
    const char* flashAnimName = "sprint";
    std::int32_t sparkHandle = 0;
};

namespace part::flash_run {

inline constinit Owned<FlashRun> owned;
inline constexpr FlashRun& record = writable(owned);

} // namespace part::flash_run

// Hotkey: turns Flash mode on and off.
void toggleFlashMode();

// The run, read-only.
inline const FlashRun& flashRun() {
    return *part::flash_run::owned;
}
// The run at its at-load values.
void resetFlashRun();

} // namespace kv
