#include "slowmo/ease.h"

#include <algorithm>

namespace kv {

std::int32_t easeLength(std::int32_t setting) {
    return std::clamp(setting, 0, longestEaseMs);
}

float easedScale(const Ease& ease, std::int32_t nowMs) {
    // Unsigned difference: right across a wrap of the millisecond clock.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowMs) -
                                                   static_cast<std::uint32_t>(ease.startMs));
    if (ease.lengthMs <= 0 || elapsed >= ease.lengthMs) {
        return ease.to;
    }
    if (elapsed <= 0) {
        return ease.from;
    }
    const double t = static_cast<double>(elapsed) / static_cast<double>(ease.lengthMs);
    const double s = t * t * (3.0 - 2.0 * t);
    const double from = ease.from;
    const double to = ease.to;
    // Rounded to single precision and held inside the stretch, so that rounding never overshoots.
    const auto scale = static_cast<float>(from + (to - from) * s);
    return std::clamp(scale, std::min(ease.from, ease.to), std::max(ease.from, ease.to));
}

} // namespace kv
