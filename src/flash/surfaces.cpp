#include "flash/surfaces.h"

#include "draw/draw.h"
#include "flash/effects.h"
#include "flash/flash_run.h"
#include "flash/frame_steps.h"
#include "flash/headings.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

#include <cmath>

namespace kv {

using part::flash_run::record;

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
        ++record.raysCast;
        if (hit != 0) {
            ++record.hitsRegistered;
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
        call<bool>(n::GET_WATER_HEIGHT, record.playerX, record.playerY, record.playerZ, &reported);
    record.waterHeight = water ? reported : noWater;

    std::int32_t hit = 0;
    Vector3 end;
    castProbe(record.playerX, record.playerY, record.playerZ, record.playerX, record.playerY,
              record.playerZ - probeDepth, hit, end);
    record.groundHeight = hit != 0 ? end.z : noGround;

    // Water reported here, above the ground and at most 2 m below the ped: put the ped onto its
    // surface. A wall run in the last tick is not interrupted by water underneath.
    if (water && record.waterHeight > record.groundHeight &&
        record.waterHeight - record.playerZ > -2.0f && record.flashState != flashOnWall) {
        const Ped ped = call<Ped>(n::PLAYER_PED_ID);
        call(n::SET_ENTITY_COORDS, ped, record.playerX, record.playerY, record.waterHeight, 1, 1, 1,
             1);
        record.flashState = flashOnWater;
    } else {
        record.flashState = flashOnGround;
    }
}

void followGround() {
    // Unit direction of the horizontal record.
    float ux = 0.0f;
    float uy = 0.0f;
    const float length =
        std::sqrt(record.velocityX * record.velocityX + record.velocityY * record.velocityY);
    if (length != 0.0f) {
        ux = record.velocityX / length;
        uy = record.velocityY / length;
    }

    // The probe starts ahead of the ped (twice as far along y as along x) and ends straight below
    // the ped itself.
    std::int32_t hit = 0;
    Vector3 end;
    castProbe(record.playerX + ux, record.playerY + 2.0f * uy, record.playerZ, record.playerX,
              record.playerY, record.playerZ - probeDepth, hit, end);
    if (hit != 0) {
        // Height of the ground ahead relative to the feet: a small drop pulls the runner down, the
        // faster the run and the deeper the drop the harder.
        const float drop = end.z - (record.playerZ - feetBelowPosition);
        if (drop > -1.5f && drop < 0.0f && record.flashState == flashOnGround) {
            call(n::SET_ENTITY_VELOCITY, record.playerPed, record.velocityX, record.velocityY,
                 record.calculatedSpeed * drop);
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
    const Direction ahead = headingDirection(record.calculatedHeading, 1.0f);
    int hits = 0;
    for (int i = 0; i < wallProbeCount; ++i) {
        const float z = static_cast<float>(i) * wallProbeSpacing + (record.playerZ - 1.0f);
        std::int32_t hit = 0;
        Vector3 end;
        castProbe(record.playerX, record.playerY, z, record.playerX + ahead.x,
                  record.playerY + ahead.y, z, hit, end);
        if (hit != 0) {
            ++hits;
        }
    }
    return hits;
}

// Sets the ped's pitch, keeping its present roll and yaw (asked in that order: yaw, then roll).
void setPedPitch(float pitch) {
    const float yaw = call<Vector3>(n::GET_ENTITY_ROTATION, record.playerPed, 2).z;
    const float roll = call<float>(n::GET_ENTITY_ROLL, record.playerPed);
    call(n::SET_ENTITY_ROTATION, record.playerPed, pitch, roll, yaw, 2, 1);
}

} // namespace

void runOnWall() {
    if (settings.wallRunning) {
        const int hits = countWallHits();
        if (record.flashState == flashOnWall || hits >= wallHitsNeeded) {
            record.flashState = flashOnWall;
            call(n::SET_ENTITY_VELOCITY, record.playerPed, 0.0f, 0.0f, record.calculatedSpeed);
            // The pitch reached in the last tick: 0 in the first wall tick.
            setPedPitch(record.wallPitch);
        }
    }
    // The body turns toward lying along the wall, in real time in slow motion and scaled up with
    // the run otherwise.
    if (record.flashState == flashOnWall && record.wallPitch < uprightPitch) {
        if (isSlowmoEnabled()) {
            record.wallPitch += static_cast<float>(flashFrameTime() / 2);
        } else {
            record.wallPitch +=
                static_cast<float>(flashFrameTime()) * record.inverseTimeScale * 0.5f;
        }
    }
    if (call<float>(n::GET_ENTITY_PITCH, record.playerPed) > uprightPitch) {
        record.wallPitch = uprightPitch;
        setPedPitch(uprightPitch);
    }
    if (record.flashState != flashOnWall) {
        record.wallPitch = 0.0f;
    }
}

} // namespace kv
