/*
 * Turns the run's headings and speed into the ped's facing and velocity; velocityZ passes through
 * as the caller left it.
 */
#include "flash/motion.h"

#include "flash/angles.h"
#include "flash/flash_run_state.h"
#include "host/natives.h"

namespace kv {

using flash::run;

void applyFlashMotion() {
    // Must precede headingDirection, which signs x by heading < 180: -90 unwrapped would run
    // toward -x, but as 270 runs toward +x.
    run.calculatedHeading = wrapDegrees(run.calculatedHeading);
    run.facingHeading = wrapDegrees(run.facingHeading);
    host::call(natives::SET_ENTITY_HEADING, run.playerPed, run.facingHeading);

    const Direction velocity = headingDirection(run.calculatedHeading, run.calculatedSpeed);
    run.velocityX = velocity.x;
    run.velocityY = velocity.y;
    host::call(natives::SET_ENTITY_VELOCITY, run.playerPed, run.velocityX, run.velocityY,
               run.velocityZ);
}

} // namespace kv
