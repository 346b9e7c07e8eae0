#include "flash/running.h"

#include "flash/basics.h"
#include "flash/flash_run_state.h"
#include "host/natives.h"
#include "settings/settings.h"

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

namespace {

using host::call;
namespace n = natives;

constexpr std::int32_t firstPersonView = 4;
// A fully deflected control (254) turns by 5 degrees per 20-ms step: 5 / 127 per unit.
constexpr float turnPerUnit = 0.03937008f;

bool firstPerson() {
    return call<std::int32_t>(n::GET_FOLLOW_PED_CAM_VIEW_MODE) == firstPersonView;
}

bool within(float value, float low, float high) {
    return value > low && value < high;
}

// Turns the heading h toward the camera: it snaps to the camera inside a window of 5 x factor
// below to 10 x factor above h, and otherwise turns 7 x factor degrees per step the shorter way.
float turnTowardCamera(float h, float factor, float steps) {
    const float c = run.cameraYaw;
    const float low = h - 5.0f * factor;
    const float high = h + 10.0f * factor;
    if (within(c, low, high) || within(c - 360.0f, low, high) || within(c + 360.0f, low, high)) {
        return c;
    }
    const float d = h - c;
    if ((d > -180.0f && d < 0.0f) || d > 180.0f) {
        return h + 7.0f * factor * steps;
    }
    return h - 7.0f * factor * steps;
}

} // namespace

void steerFlash(float factor) {
    const float steps = frameSteps();
    run.facingHeading = call<float>(n::GET_ENTITY_HEADING, run.playerPed);

    // First person: the ped faces the camera's way and runs up to 45 degrees to either side.
    if (firstPerson()) {
        run.facingHeading = run.cameraYaw;
        run.calculatedHeading = run.cameraYaw;
        if (controlValue(leftControl) > controlAtRest) {
            run.calculatedHeading += 45.0f * factor;
        }
        if (controlValue(rightControl) > controlAtRest) {
            run.calculatedHeading -= 45.0f * factor;
        }
    }

    // Camera steering, suspended by any left or right input.
    if (settings.cameraSteering && controlValue(leftControl) == controlAtRest &&
        controlValue(rightControl) == controlAtRest && !firstPerson()) {
        const float h = turnTowardCamera(run.facingHeading, factor, steps);
        run.facingHeading = h;
        run.calculatedHeading = h;
    }

    // Manual turning, in proportion to the control's deflection.
    if (!firstPerson()) {
        if (controlValue(leftControl) > controlAtRest) {
            const std::int32_t v = controlValue(leftControl);
            run.facingHeading +=
                steps * factor * static_cast<float>(v - controlAtRest) * turnPerUnit;
            if (run.facingHeading > 360.0f) {
                run.facingHeading = wrapDegrees(run.facingHeading);
            }
        } else if (controlValue(rightControl) > controlAtRest) {
            const std::int32_t v = controlValue(rightControl);
            run.facingHeading +=
                static_cast<float>(v - controlAtRest) * (steps * factor) * -turnPerUnit;
        }
        run.calculatedHeading = run.facingHeading;
    }
}

void applyFlashMotion() {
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
