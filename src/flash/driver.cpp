#include "flash/driver.h"

#include "core/state.h"
#include "flash/controls.h"
#include "flash/effects.h"
#include "flash/frame_steps.h"
#include "flash/ground.h"
#include "flash/motion.h"
#include "flash/speed.h"
#include "flash/steering.h"
#include "flash/wall_run.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace kv {

namespace {

using host::call;
namespace n = natives;

constexpr float footingHeight = 2.0f; // below this the ped stands on something
constexpr float groundSteering = 1.0f;
constexpr float airSteering = 0.5f;
constexpr double gravityPerMs = 0.00981; // 9.81 m/s^2, per millisecond of frame time

// Reads the player's state; runs every tick, Flash mode on or off, for the debug overlay.
void samplePlayer() {
    state.playerId = call<Player>(n::PLAYER_ID);
    state.playerPed = call<Ped>(n::PLAYER_PED_ID);
    const Vector3 position = call<Vector3>(n::GET_ENTITY_COORDS, state.playerPed, 1);
    state.playerX = position.x;
    state.playerY = position.y;
    state.playerHeight = position.z;
    state.facingHeading = call<float>(n::GET_ENTITY_HEADING, state.playerPed);
    state.calculatedHeading = state.facingHeading;
    // The camera's yaw runs from -180 to 180; the run's headings from 0 to 360.
    const bool negativeYaw = call<Vector3>(n::GET_GAMEPLAY_CAM_ROT, 0).z < 0.0f;
    state.cameraRotation = call<Vector3>(n::GET_GAMEPLAY_CAM_ROT, 0).z;
    if (negativeYaw) {
        state.cameraRotation += 360.0f;
    }
    // A stopped game would ask for an infinite speed: it gets the factor of 4 % instead.
    state.multiplicator =
        settings.timescale == 0 ? 25.0f : 100.0f / static_cast<float>(settings.timescale);
}

bool pedIs(const host::Native& test) {
    return call<bool>(test, state.playerPed);
}

float heightAboveGround() {
    return call<float>(n::GET_ENTITY_HEIGHT_ABOVE_GROUND, state.playerPed);
}

// Sprinting, or running without it when the option asks for that.
bool moving() {
    return controlValue(sprintControl) > controlAtRest || settings.flashWhenWalking == 1;
}

// Standing on the ground (not swimming), on water the option lets the ped walk on, or on the wall
// of the last tick.
bool hasFooting() {
    if (heightAboveGround() < footingHeight && !pedIs(n::IS_PED_SWIMMING)) {
        return true;
    }
    if (settings.walkOnWater && state.playerHeight - state.waterHeight < footingHeight) {
        return true;
    }
    return state.flashState == flashOnWall;
}

bool groundRunningApplies() {
    return moving() && !pedIs(n::IS_PED_RAGDOLL) && !pedIs(n::IS_PED_GETTING_UP) && hasFooting() &&
           !call<bool>(n::IS_PED_IN_ANY_VEHICLE, state.playerPed, 1) &&
           !call<bool>(n::IS_PLAYER_FREE_AIMING, state.playerId);
}

bool airborneApplies() {
    return moving() && !pedIs(n::IS_PED_GETTING_UP) && !pedIs(n::IS_PED_RAGDOLL) &&
           !pedIs(n::IS_PED_SWIMMING) && !pedIs(n::IS_PED_CLIMBING) &&
           heightAboveGround() >= footingHeight;
}

void runOnGround() {
    sampleWaterAndGround();
    if (settings.particleFx == 1) {
        emitSparks();
    }
    applyMotionBlur();
    state.flashAnimDict = "move_m@generic";
    state.flashAnimName = "sprint";
    updateFlashAnimation();
    updateFlashSpeed();
    steerFlash(groundSteering);
    state.velocityZ = call<Vector3>(n::GET_ENTITY_VELOCITY, state.playerPed).z;
    applyFlashMotion();
    followGround();
    runOnWall();
}

void flyThroughAir() {
    state.velocityZ = static_cast<float>(static_cast<double>(state.velocityZ) -
                                         static_cast<double>(flashFrameTime()) * gravityPerMs);
    // The fall grows with real frame time; in slow motion the ped gets it scaled down by the
    // multiplicator, while velocityZ itself keeps growing undivided.
    const float fall =
        state.slowmoEnabled ? state.velocityZ / state.multiplicator : state.velocityZ;
    call(n::SET_ENTITY_VELOCITY, state.playerPed, state.velocityX, state.velocityY, fall);
    state.flashState = flashAirborne;
    applyMotionBlur();
    steerFlash(airSteering);
    applyFlashMotion();
    runOnWall();
    state.flashAnimDict = "amb@world_human_hiker_standing@male@";
    state.flashAnimName = "idle";
    updateFlashAnimation();
    if (settings.particleFx == 1) {
        emitSparks();
    }
}

// Flash mode is on but leaves the ped to the game: the clip ends and the speed follows the ped,
// so a later run starts from it.
void standBy() {
    if (state.animationRuns) {
        stopFlashAnimation();
        state.animationRuns = false;
    }
    state.calculatedVelocity = call<float>(n::GET_ENTITY_SPEED, state.playerPed);
    state.flashState = flashStandingBy;
}

} // namespace

void flashTick() {
    samplePlayer();
    if (!state.flashModeEnabled) {
        return;
    }
    if (groundRunningApplies()) {
        runOnGround();
    } else if (airborneApplies()) {
        flyThroughAir();
    } else {
        standBy();
    }
    carryStepRemainder();
}

} // namespace kv
