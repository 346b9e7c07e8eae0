#include "flash/motion.h"

#include "core/state.h"
#include "flash/angles.h"
#include "host/natives.h"

#include <cmath>

namespace kv {

void applyFlashMotion() {
    state.calculatedHeading = wrapDegrees(state.calculatedHeading);
    state.facingHeading = wrapDegrees(state.facingHeading);
    host::call(natives::SET_ENTITY_HEADING, state.playerPed, state.facingHeading);

    // Heading 0 runs toward +y, 90 toward -x, 180 toward -y, 270 toward +x. The y part carries
    // the speed's sign; the x part takes its sign from the heading alone.
    const float v = state.calculatedVelocity;
    state.velocityY = std::cos(degreesToRadians(state.calculatedHeading)) * v;
    state.velocityX = std::sqrt(v * v - state.velocityY * state.velocityY);
    if (state.calculatedHeading < 180.0f) {
        state.velocityX = -state.velocityX;
    }
    host::call(natives::SET_ENTITY_VELOCITY, state.playerPed, state.velocityX, state.velocityY,
               state.velocityZ);
}

} // namespace kv
