#include "flash/ground.h"

#include "flash/effects.h"
#include "flash/flash_run_state.h"
#include "flash/probes.h"
#include "host/natives.h"

#include <cmath>

namespace kv {

using flash::run;

namespace {

using host::call;
namespace n = natives;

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

} // namespace kv
