#pragma once
// The frame time: whole milliseconds between the last two ticks, read from the process clock.
// Cooldowns and Flash physics run on it.
#include "base/owned.h"

#include <cstdint>

namespace kv {

namespace part::frame_clock {

struct FrameClock {
    std::int32_t lastTickClock = 0;
    std::int32_t frameTime = 0;
};

inline constinit Owned<FrameClock> owned;
inline constexpr FrameClock& record = writable(owned);

} // namespace part::frame_clock

// The frame time of this tick.
inline std::int32_t frameTime() {
    return part::frame_clock::owned->frameTime;
}
// The process-clock reading taken at this tick's frame-time measurement.
inline std::int32_t tickClock() {
    return part::frame_clock::owned->lastTickClock;
}
// Start-up: takes the first process-clock reading.
void startFrameClock();
// Every tick: measures the frame time since the last reading and takes a new one.
void measureFrameTime();
// Both readings at 0, as at load.
void resetFrameClock();

} // namespace kv
