#include "flash/surfaces.h"

#include "draw/draw.h"
#include "flash/basics.h"
#include "flash/effects.h"
#include "flash/flash_run_state.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

#include <cmath>

namespace kv {

using flash::run;

namespace {

using host::call;
namespace n = natives;

// Marks a world point on screen; a point the game cannot project (behind the camera, off screen)
// gets no marker.
void markWorldPoint(float x, float y, float z, std::int32_t green) {
    float screenX = 0.0f;
    float screenY = 0.0f;
    if (call<bool>(n::_WORLD3D_TO_SCREEN2D, x, y, z, &screenX, &screenY)) {
        drawProbeMarker(screenX, screenY, green);
    }
}

} // namespace

void castProbe(float startX, float startY, float startZ, float endX, float endY, float endZ,
               std::int32_t& hit, Vector3& endPoint) {
    const Ped ped = call<Ped>(n::PLAYER_PED_ID);
    const std::int32_t probe = call<std::int32_t>(n::_CAST_RAY_POINT_TO_POINT, startX, startY,
                                                  startZ, endX, endY, endZ, 1, ped, 0);
    Vector3 normal;
    Entity entityHit = 0;
    hit = 0;
    call<std::int32_t>(n::_GET_RAYCAST_RESULT, probe, &hit, &endPoint, &normal, &entityHit);
    if (settings.debugHud) {
        markWorldPoint(endX, endY, endZ, 0);
        markWorldPoint(endPoint.x, endPoint.y, endPoint.z, 255);
        ++run.raysCast;
        if (hit != 0) {
            ++run.hitsRegistered;
        }
    }
}

void drawProbeMarker(float x, float y, std::int32_t green) {
    const ScreenSize screen = screenResolution();
    // A screen reported without pixels gives the marker no size: it is left out.
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    drawRect(x, y, 2.0f / static_cast<float>(screen.width),
             2.0f / static_cast<float>(screen.height), 255, green, 0, 255);
}

namespace {

constexpr float probeDepth = 1000.0f;
constexpr float noGround = -1000.0f;
constexpr float noWater = -1000.0f; // waterHeight where the game reports no water
constexpr float feetBelowPosition = 1.0f;

} // namespace

void sampleWaterAndGround() {
    // The game answers false where there is no water, and may then leave the out-value as it was:
    // only a level it reports now counts, so an earlier lake or the load-time 0 never holds the
    // ped.
    float reported = noWater;
    const bool water =
        call<bool>(n::GET_WATER_HEIGHT, run.playerX, run.playerY, run.playerZ, &reported);
    run.waterHeight = water ? reported : noWater;

    std::int32_t hit = 0;
    Vector3 end;
    castProbe(run.playerX, run.playerY, run.playerZ, run.playerX, run.playerY,
              run.playerZ - probeDepth, hit, end);
    run.groundHeight = hit != 0 ? end.z : noGround;

    // Water reported here, above the ground and at most 2 m below the ped: put the ped onto its
    // surface. A wall run in the last tick is not interrupted by water underneath.
    if (water && run.waterHeight > run.groundHeight && run.waterHeight - run.playerZ > -2.0f &&
        run.flashState != flashOnWall) {
        const Ped ped = call<Ped>(n::PLAYER_PED_ID);
        call(n::SET_ENTITY_COORDS, ped, run.playerX, run.playerY, run.waterHeight, 1, 1, 1, 1);
        run.flashState = flashOnWater;
    } else {
        run.flashState = flashOnGround;
    }
}

void followGround() {
    // Unit direction of the horizontal run.
    float ux = 0.0f;
    float uy = 0.0f;
    const float length = std::sqrt(run.velocityX * run.velocityX + run.velocityY * run.velocityY);
    if (length != 0.0f) {
        ux = run.velocityX / length;
        uy = run.velocityY / length;
    }

    // The probe starts ahead of the ped (twice as far along y as along x) and ends straight below
    // the ped itself.
    std::int32_t hit = 0;
    Vector3 end;
    castProbe(run.playerX + ux, run.playerY + 2.0f * uy, run.playerZ, run.playerX, run.playerY,
              run.playerZ - probeDepth, hit, end);
    if (hit != 0) {
        // Height of the ground ahead relative to the feet: a small drop pulls the runner down, the
        // faster the run and the deeper the drop the harder.
        const float drop = end.z - (run.playerZ - feetBelowPosition);
        if (drop > -1.5f && drop < 0.0f && run.flashState == flashOnGround) {
            call(n::SET_ENTITY_VELOCITY, run.playerPed, run.velocityX, run.velocityY,
                 run.calculatedSpeed * drop);
        }
    }
    setRunAnimationRate();
}

namespace {

constexpr int wallProbeCount = 10;
constexpr int wallHitsNeeded = 5;
constexpr float wallProbeSpacing = 0.2f;
constexpr float uprightPitch = 90.0f;

// Casts the ten horizontal one-metre probes along the run, 0.2 m apart from 1 m below the ped's
// position upward, and counts their hits.
int countWallHits() {
    const Direction ahead = headingDirection(run.calculatedHeading, 1.0f);
    int hits = 0;
    for (int i = 0; i < wallProbeCount; ++i) {
        const float z = static_cast<float>(i) * wallProbeSpacing + (run.playerZ - 1.0f);
        std::int32_t hit = 0;
        Vector3 end;
        castProbe(run.playerX, run.playerY, z, run.playerX + ahead.x, run.playerY + ahead.y, z, hit,
                  end);
        if (hit != 0) {
            ++hits;
        }
    }
    return hits;
}

// Sets the ped's pitch, keeping its present roll and yaw (asked in that order: yaw, then roll).
void setPedPitch(float pitch) {
    const float yaw = call<Vector3>(n::GET_ENTITY_ROTATION, run.playerPed, 2).z;
    const float roll = call<float>(n::GET_ENTITY_ROLL, run.playerPed);
    call(n::SET_ENTITY_ROTATION, run.playerPed, pitch, roll, yaw, 2, 1);
}

} // namespace

void runOnWall() {
    if (settings.wallRunning) {
        const int hits = countWallHits();
        if (run.flashState == flashOnWall || hits >= wallHitsNeeded) {
            run.flashState = flashOnWall;
            call(n::SET_ENTITY_VELOCITY, run.playerPed, 0.0f, 0.0f, run.calculatedSpeed);
            // The pitch reached in the last tick: 0 in the first wall tick.
            setPedPitch(run.wallPitch);
        }
    }
    // The body turns toward lying along the wall, in real time in slow motion and scaled up with
    // the run otherwise.
    if (run.flashState == flashOnWall && run.wallPitch < uprightPitch) {
        if (isSlowmoEnabled()) {
            run.wallPitch += static_cast<float>(flashFrameTime() / 2);
        } else {
            run.wallPitch += static_cast<float>(flashFrameTime()) * run.inverseTimeScale * 0.5f;
        }
    }
    if (call<float>(n::GET_ENTITY_PITCH, run.playerPed) > uprightPitch) {
        run.wallPitch = uprightPitch;
        setPedPitch(uprightPitch);
    }
    if (run.flashState != flashOnWall) {
        run.wallPitch = 0.0f;
    }
}

} // namespace kv
