// The ped's heading and velocity from the run's headings and speed.
#include "flash/motion.h"
#include "core/state.h"
#include "host/natives.h"

#include <cmath>

namespace kv {

float wrapDegrees(float angle) {
    if (angle >= 0.0f && angle <= 360.0f) {
        return angle;
    }
    if (!std::isfinite(angle)) {
        return 0.0f; // no direction left to keep
    }
    // fmod is exact, so an angle one turn out comes back exactly as one subtraction of 360 would
    // bring it. A tiny negative remainder may round up to 360 when the turn is added: still in
    // range.
    const float rest = std::fmod(angle, 360.0f);
    if (rest < 0.0f) {
        return rest + 360.0f;
    }
    return rest == 0.0f ? 0.0f : rest; // -0 (from -720, say) as 0
}

void applyFlashMotion() {
    state.calculatedHeading = wrapDegrees(state.calculatedHeading);
    state.facingHeading = wrapDegrees(state.facingHeading);
    host::call(natives::SET_ENTITY_HEADING, state.playerPed, state.facingHeading);

    // Heading 0 runs toward +y, 90 toward -x, 180 toward -y, 270 toward +x. The y part carries
    // the speed's sign; the x part takes its sign from the heading alone.
    const float v = state.calculatedVelocity;
    state.velocityY = std::cos(state.calculatedHeading * 3.1415927f * 0.0055555557f) * v;
    state.velocityX = std::sqrt(v * v - state.velocityY * state.velocityY);
    if (state.calculatedHeading < 180.0f) {
        state.velocityX = -state.velocityX;
    }
    host::call(natives::SET_ENTITY_VELOCITY, state.playerPed, state.velocityX, state.velocityY,
               state.velocityZ);
}

} // namespace kv
