#include "flash/speed.h"

#include "flash/controls.h"
#include "flash/flash_run_state.h"
#include "flash/frame_steps.h"

namespace kv {

using flash::run;

namespace {

// Every change of the speed is a share of one reference speed (a sprint's 7.06 m/s) per 20-ms
// step, scaled by the inverse time scale so the run keeps its pace in a slowed world.
constexpr float referenceSpeed = 7.06f;
constexpr float capPerInverseTimeScale = 7.5f;
constexpr float brakingShare = 0.08f;         // above the cap
constexpr float acceleratingShare = 0.01f;    // forward held, below the cap
constexpr float coastingShare = 0.013333334f; // forward released: 1/75

} // namespace

void updateFlashSpeed() {
    float& speed = run.calculatedSpeed;
    const float scale = run.inverseTimeScale;
    const float steps = frameSteps();
    const float cap = scale * capPerInverseTimeScale;

    if (speed > cap) {
        speed = speed + scale * -referenceSpeed * brakingShare * steps;
    }
    if (speed < cap && controlValue(forwardControl) > controlAtRest) {
        speed = speed + scale * referenceSpeed * acceleratingShare * steps;
        return;
    }
    if (speed > 0.0f) {
        if (controlValue(forwardControl) <= controlAtRest) {
            speed = speed + scale * -referenceSpeed * coastingShare * steps;
        }
        // The decay may end below 0 for this tick; the next tick without forward clears it.
        return;
    }
    if (speed < 0.0f) {
        speed = 0.0f;
    }
}

} // namespace kv
