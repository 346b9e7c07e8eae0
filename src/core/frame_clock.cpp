#include "core/frame_clock.h"

#include "core/frame_clock_state.h"
#include "platform/platform.h"

namespace kv {

using frameclock::state;

void startFrameClock() {
    state.lastTickClock = platform::processClockMs();
}

void measureFrameTime() {
    // Unsigned difference: correct even when the millisecond clock wraps.
    const auto now = static_cast<std::uint32_t>(platform::processClockMs());
    const auto elapsed =
        static_cast<std::int32_t>(now - static_cast<std::uint32_t>(state.lastTickClock));
    // A clock that stepped back (the system time was set back) makes no time pass, so the
    // countdowns never count up.
    state.frameTime = elapsed < 0 ? 0 : elapsed;
    // Read again rather than reusing the reading above: the clock is read twice per tick.
    state.lastTickClock = platform::processClockMs();
}

void resetFrameClock() {
    state = frameclock::FrameClock{};
}

} // namespace kv
