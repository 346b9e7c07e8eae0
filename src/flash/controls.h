#pragma once
// The game controls a Flash run reads: sprint, forward, and the left/right steering.
#include "host/native.h"
#include "host/natives.h"

#include <cstdint>

namespace kv {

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

} // namespace kv
