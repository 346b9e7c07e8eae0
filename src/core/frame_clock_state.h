#pragma once
// The frame clock's writable record, private to core/frame_clock.cpp (and the tests that set a
// frame time).
#include "core/frame_clock.h"

namespace kv::frameclock {

struct Writer {
    static constexpr FrameClock& state = owned.record;
};

inline constexpr FrameClock& state = Writer::state;

} // namespace kv::frameclock
