#pragma once
// The frame clock's record, private to core/frame_clock.cpp (and the tests that set a frame time).
#include <cstdint>

namespace kv::frameclock {

struct FrameClock {
    std::int32_t lastTickClock = 0;
    std::int32_t frameTime = 0;
};

extern FrameClock state;

} // namespace kv::frameclock
