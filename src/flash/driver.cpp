#include "flash/driver.h"

#include "flash/controls.h"
#include "flash/effects.h"
#include "flash/flash_run.h"
#include "flash/frame_steps.h"
#include "flash/running.h"
#include "flash/surfaces.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

namespace kv {

using part::flash_run::record;

namespace {

using host::call;
namespace n = natives;

constexpr float footingHeight = 2.0f; // below this the ped stands on something
constexpr float groundSteering = 1.0f;
constexpr float airSteering = 0.5f;
constexpr double gravityPerMs = 0.00981; // 9.81 m/s^2, per millisecond of frame time

// Reads the player's state; runs every tick, Flash mode on or off, for the debug overlay.
void samplePlayer() {
    record.playerId = call<Player>(n::PLAYER_ID);
    record.playerPed = call<Ped>(n::PLAYER_PED_ID);
    const Vector3 position = call<Vector3>(n::GET_ENTITY_COORDS, record.playerPed, 1);
    record.playerX = position.x;
    record.playerY = position.y;
    record.playerZ = position.z;
    record.facingHeading = call<float>(n::GET_ENTITY_HEADING, record.playerPed);
    record.calculatedHeading = record.facingHeading;
    // The camera's yaw runs from -180 to 180; the run's headings from 0 to 360.
    const bool negativeYaw = call<Vector3>(n::GET_GAMEPLAY_CAM_ROT, 0).z < 0.0f;
    // Read a second time, not reused: the game is asked twice per tick, and the sign test above
    // belongs to the first answer.
    record.cameraYaw = call<Vector3>(n::GET_GAMEPLAY_CAM_ROT, 0).z;
    if (negativeYaw) {
        record.cameraYaw += 360.0f;
    }
    // A stopped game would ask for an infinite speed: it gets the factor of 4 % instead.
    record.inverseTimeScale =
        settings.timescale == 0 ? 25.0f : 100.0f / static_cast<float>(settings.timescale);
}

bool pedIs(const host::Native& test) {
    return call<bool>(test, record.playerPed);
}

float heightAboveGround() {
    return call<float>(n::GET_ENTITY_HEIGHT_ABOVE_GROUND, record.playerPed);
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
    if (settings.walkOnWater && record.playerZ - record.waterHeight < footingHeight) {
        return true;
    }
    return record.flashState == flashOnWall;
}

bool groundRunningApplies() {
    return moving() && !pedIs(n::IS_PED_RAGDOLL) && !pedIs(n::IS_PED_GETTING_UP) && hasFooting() &&
           !call<bool>(n::IS_PED_IN_ANY_VEHICLE, record.playerPed, 1) &&
           !call<bool>(n::IS_PLAYER_FREE_AIMING, record.playerId);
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
    record.flashAnimDict = "move_m@generic";
    record.flashAnimName = "sprint";
    updateFlashAnimation();
    updateFlashSpeed();
    steerFlash(groundSteering);
    record.velocityZ = call<Vector3>(n::GET_ENTITY_VELOCITY, record.playerPed).z;
    applyFlashMotion();
    followGround();
    runOnWall();
}

void flyThroughAir() {
    record.velocityZ = static_cast<float>(static_cast<double>(record.velocityZ) -
                                          static_cast<double>(flashFrameTime()) * gravityPerMs);
    // The fall grows with real frame time; in slow motion the ped gets it scaled down by the
    // inverse time scale, while velocityZ itself keeps growing undivided.
    const float fall =
        isSlowmoEnabled() ? record.velocityZ / record.inverseTimeScale : record.velocityZ;
    call(n::SET_ENTITY_VELOCITY, record.playerPed, record.velocityX, record.velocityY, fall);
    record.flashState = flashAirborne;
    applyMotionBlur();
    steerFlash(airSteering);
    applyFlashMotion();
    runOnWall();
    record.flashAnimDict = "amb@world_human_hiker_standing@male@";
    record.flashAnimName = "idle";
    updateFlashAnimation();
    if (settings.particleFx == 1) {
        emitSparks();
    }
}

// Flash mode is on but leaves the ped to the game: the clip ends and the speed follows the ped,
// so a later run starts from it.
void standBy() {
    if (record.animationRuns) {
        stopFlashAnimation();
        record.animationRuns = false;
    }
    record.calculatedSpeed = call<float>(n::GET_ENTITY_SPEED, record.playerPed);
    record.flashState = flashStandingBy;
}

} // namespace

void flashTick() {
    // The probe counts the overlay shows are this tick's alone. They are counted only with the
    // debug HUD on, and kept while it is off.
    if (settings.debugHud) {
        record.raysCast = 0;
        record.hitsRegistered = 0;
    }
    samplePlayer();
    if (!record.flashModeEnabled) {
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
