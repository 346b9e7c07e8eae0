#include "flash/speed.h"

#include "core/state.h"
#include "flash/controls.h"
#include "flash/frame_steps.h"

namespace kv {

void updateFlashSpeed() {
    float& v = state.calculatedVelocity;
    const float m = state.multiplicator;
    const float n = frameSteps();
    const float cap = m * 7.5f;

    if (v > cap) {
        v = v + m * -7.06f * 0.08f * n;
    }
    if (v < cap && controlValue(forwardControl) > controlAtRest) {
        v = v + m * 7.06f * 0.01f * n;
        return;
    }
    if (v > 0.0f) {
        if (controlValue(forwardControl) <= controlAtRest) {
            v = v + m * -7.06f * 0.013333334f * n;
        }
        // The decay may end below 0 for this tick; the next tick without forward clears it.
        return;
    }
    if (v < 0.0f) {
        v = 0.0f;
    }
}

} // namespace kv
