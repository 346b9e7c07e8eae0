#include "core/frame_clock.h"

#include "platform/platform.h"

namespace kv {

using part::frame_clock::record;

void startFrameClock() {
    record.lastTickClock = platform::processClockMs();
}

void measureFrameTime() {
    // Unsigned difference: correct even when the millisecond clock wraps.
    const auto now = static_cast<std::uint32_t>(platform::processClockMs());
    const auto elapsed =
        static_cast<std::int32_t>(now - static_cast<std::uint32_t>(record.lastTickClock));
    // A clock that stepped back (the system time was set back) makes no time pass, so the
    // countdowns never count up.
    record.frameTime = elapsed < 0 ? 0 : elapsed;
    // Read again rather than reusing the reading above: the clock is read twice per tick.
    record.lastTickClock = platform::processClockMs();
}

void resetFrameClock() {
    record = part::frame_clock::FrameClock{};
}

} // namespace kv
