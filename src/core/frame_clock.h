#pragma once
// The frame time: whole milliseconds between the last two ticks, read from the process clock.
// Cooldowns and Flash physics run on it.
#include <cstdint>

namespace kv {

// The frame time of this tick.
std::int32_t frameTime();
// The process-clock reading taken at this tick's frame-time measurement.
std::int32_t tickClock();
// Start-up: takes the first process-clock reading.
void startFrameClock();
// Tick step 2: measures the frame time since the last reading and takes a new one.
void measureFrameTime();
// Both readings at 0, as at load.
void resetFrameClock();

} // namespace kv
