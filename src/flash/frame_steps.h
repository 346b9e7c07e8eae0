#pragma once
// The frame time a Flash run acts on, and the whole 20-ms steps by which its speed changes and its
// turning scale, with the part of a step one tick leaves to the next.
#include "core/frame_clock.h"
#include "flash/flash_run.h"

#include <algorithm>
#include <cstdint>

namespace kv {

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
