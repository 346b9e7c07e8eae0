#pragma once
#include <cstdint>
#include <limits>

namespace kv {

// Lowers a millisecond countdown by elapsed time without ever wrapping: a countdown that keeps
// falling for weeks of play stops at the lowest value instead of overflowing. Every rule that
// tests a countdown only asks whether it is below 0 or 1, which the floor keeps true.
inline void lowerCountdown(std::int32_t& countdown, std::int32_t elapsed) {
    const std::int64_t lowered = std::int64_t{countdown} - elapsed;
    constexpr std::int64_t floor = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t ceiling = std::numeric_limits<std::int32_t>::max();
    countdown = static_cast<std::int32_t>(
        lowered < floor ? floor : (lowered > ceiling ? ceiling : lowered));
}

} // namespace kv
