#include "flash/wall_run.h"

#include "flash/angles.h"
#include "flash/flash_run_state.h"
#include "flash/frame_steps.h"
#include "flash/probes.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

namespace kv {

using flash::run;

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
