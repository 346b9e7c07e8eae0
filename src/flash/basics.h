#pragma once
// What every step of a Flash run measures with: headings in degrees (0 to 360; the trigonometry
// takes radians), the game controls it reads, and the frame time it acts on with the whole 20-ms
// steps by which speed changes and turning scale.
#include "core/frame_clock.h"
#include "flash/flash_run.h"
#include "host/natives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kv {

// degrees x pi / 180, with pi and 1 / 180 in single precision, multiplied in that order.
inline float degreesToRadians(float degrees) {
    return degrees * 3.1415927f * 0.0055555557f;
}

// A horizontal direction in world metres.
struct Direction {
    float x = 0.0f;
    float y = 0.0f;
};

// The horizontal vector of a given length along a heading: heading 0 points toward +y, 90 toward
// -x, 180 toward -y, 270 toward +x. The y part is cos(heading) x length and carries the length's
// sign; the x part is what the length leaves of it, its sign taken from the heading alone.
inline Direction headingDirection(float heading, float length) {
    Direction direction;
    direction.y = std::cos(degreesToRadians(heading)) * length;
    direction.x = std::sqrt(length * length - direction.y * direction.y);
    if (heading < 180.0f) {
        direction.x = -direction.x;
    }
    return direction;
}

// An angle in degrees brought into 0 to 360, however far outside it lies; an angle inside is kept
// as it is (360 stays 360).
float wrapDegrees(float angle);

struct GameControl {
    std::int32_t group;
    std::int32_t control;
};

inline constexpr GameControl sprintControl{1, 21};
inline constexpr GameControl forwardControl{2, 32};
inline constexpr GameControl leftControl{2, 34};
inline constexpr GameControl rightControl{2, 9}; // a left/right axis: above rest means right

// A control at rest reads 127; pressed or deflected it reads more, up to 254.
inline constexpr std::int32_t controlAtRest = 127;

inline std::int32_t controlValue(GameControl control) {
    return host::call<std::int32_t>(natives::GET_CONTROL_VALUE, control.group, control.control);
}

// The longest frame time Flash mode acts on: a tick of up to 100 ms (10 frames per second) keeps
// its full effect, a longer one (a hitch, a loading stutter) acts as if it took 100 ms.
inline constexpr std::int32_t longestFlashFrame = 100;
inline constexpr std::int32_t flashStepMs = 20;

// The frame time Flash mode acts on: frameTime bounded to 0 to 100 ms. Gravity and the wall pitch
// use it as it is; speed and turning use it in whole 20-ms steps.
inline std::int32_t flashFrameTime() {
    return std::clamp(frameTime(), 0, longestFlashFrame);
}

// Whole 20-ms steps in this tick's bounded frame time plus the part of a step the ticks before
// left over (flashStepCarry): 0 below 20 ms in all. Speed changes and turning scale with it.
inline float frameSteps() {
    return static_cast<float>((flashFrameTime() + part::flash_run::record.flashStepCarry) /
                              flashStepMs);
}

// Ends a Flash tick: the part of a step this tick did not use waits for the next one, so the steps
// follow real time at any frame rate (16-ms ticks step four times in five).
inline void carryStepRemainder() {
    part::flash_run::record.flashStepCarry =
        (flashFrameTime() + part::flash_run::record.flashStepCarry) % flashStepMs;
}

} // namespace kv
