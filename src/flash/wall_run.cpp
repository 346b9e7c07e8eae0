#include "flash/wall_run.h"

#include "core/state.h"
#include "flash/angles.h"
#include "flash/frame_steps.h"
#include "flash/probes.h"
#include "host/natives.h"
#include "settings/settings.h"

#include <cmath>

namespace kv {

namespace {

using host::call;
namespace n = natives;

constexpr int wallProbeCount = 10;
constexpr int wallHitsNeeded = 5;
constexpr float wallProbeSpacing = 0.2f;
constexpr float uprightPitch = 90.0f;

// Casts the ten horizontal one-metre probes along the run, 0.2 m apart from 1 m below the ped's
// position upward, and counts their hits.
int countWallHits() {
    const float c = std::cos(degreesToRadians(state.calculatedHeading));
    float s = std::sqrt(1.0f - c * c);
    if (state.calculatedHeading < 180.0f) {
        s = -s;
    }
    int hits = 0;
    for (int i = 0; i < wallProbeCount; ++i) {
        const float z = static_cast<float>(i) * wallProbeSpacing + (state.playerHeight - 1.0f);
        std::int32_t hit = 0;
        Vector3 end;
        castProbe(state.playerX, state.playerY, z, state.playerX + s, state.playerY + c, z, hit,
                  end);
        if (hit != 0) {
            ++hits;
        }
    }
    return hits;
}

// Sets the ped's pitch, keeping its present roll and yaw (asked in that order: yaw, then roll).
void setPedPitch(float pitch) {
    const float yaw = call<Vector3>(n::GET_ENTITY_ROTATION, state.playerPed, 2).z;
    const float roll = call<float>(n::GET_ENTITY_ROLL, state.playerPed);
    call(n::SET_ENTITY_ROTATION, state.playerPed, pitch, roll, yaw, 2, 1);
}

} // namespace

void runOnWall() {
    if (settings.wallRunning) {
        const int hits = countWallHits();
        if (state.flashState == flashOnWall || hits >= wallHitsNeeded) {
            state.flashState = flashOnWall;
            call(n::SET_ENTITY_VELOCITY, state.playerPed, 0.0f, 0.0f, state.calculatedVelocity);
            // The pitch reached in the last tick: 0 in the first wall tick.
            setPedPitch(state.wallPitch);
        }
    }
    // The body turns toward lying along the wall, in real time in slow motion and scaled up with
    // the run otherwise.
    if (state.flashState == flashOnWall && state.wallPitch < uprightPitch) {
        if (state.slowmoEnabled) {
            state.wallPitch += static_cast<float>(flashFrameTime() / 2);
        } else {
            state.wallPitch += static_cast<float>(flashFrameTime()) * state.multiplicator * 0.5f;
        }
    }
    if (call<float>(n::GET_ENTITY_PITCH, state.playerPed) > uprightPitch) {
        state.wallPitch = uprightPitch;
        setPedPitch(uprightPitch);
    }
    if (state.flashState != flashOnWall) {
        state.wallPitch = 0.0f;
    }
}

} // namespace kv
