#include "flash/running.h"

#include "flash/controls.h"
#include "flash/flash_run.h"
#include "flash/frame_steps.h"
#include "flash/headings.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace kv {

using part::flash_run::record;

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
    float& speed = record.calculatedSpeed;
    const float scale = record.inverseTimeScale;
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
    const float c = record.cameraYaw;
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
    record.facingHeading = call<float>(n::GET_ENTITY_HEADING, record.playerPed);

    // First person: the ped faces the camera's way and runs up to 45 degrees to either side.
    if (firstPerson()) {
        record.facingHeading = record.cameraYaw;
        record.calculatedHeading = record.cameraYaw;
        if (controlValue(leftControl) > controlAtRest) {
            record.calculatedHeading += 45.0f * factor;
        }
        if (controlValue(rightControl) > controlAtRest) {
            record.calculatedHeading -= 45.0f * factor;
        }
    }

    // Camera steering, suspended by any left or right input.
    if (settings.cameraSteering && controlValue(leftControl) == controlAtRest &&
        controlValue(rightControl) == controlAtRest && !firstPerson()) {
        const float h = turnTowardCamera(record.facingHeading, factor, steps);
        record.facingHeading = h;
        record.calculatedHeading = h;
    }

    // Manual turning, in proportion to the control's deflection.
    if (!firstPerson()) {
        if (controlValue(leftControl) > controlAtRest) {
            const std::int32_t v = controlValue(leftControl);
            record.facingHeading +=
                steps * factor * static_cast<float>(v - controlAtRest) * turnPerUnit;
            if (record.facingHeading > 360.0f) {
                record.facingHeading = wrapDegrees(record.facingHeading);
            }
        } else if (controlValue(rightControl) > controlAtRest) {
            const std::int32_t v = controlValue(rightControl);
            record.facingHeading +=
                static_cast<float>(v - controlAtRest) * (steps * factor) * -turnPerUnit;
        }
        record.calculatedHeading = record.facingHeading;
    }
}

void applyFlashMotion() {
    record.calculatedHeading = wrapDegrees(record.calculatedHeading);
    record.facingHeading = wrapDegrees(record.facingHeading);
    host::call(natives::SET_ENTITY_HEADING, record.playerPed, record.facingHeading);

    const Direction velocity = headingDirection(record.calculatedHeading, record.calculatedSpeed);
    record.velocityX = velocity.x;
    record.velocityY = velocity.y;
    host::call(natives::SET_ENTITY_VELOCITY, record.playerPed, record.velocityX, record.velocityY,
               record.velocityZ);
}

} // namespace kv
