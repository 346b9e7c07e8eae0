#pragma once
// The whole 20-ms steps in this frame's time, by which speed changes and turning scale.
#include "core/state.h"

namespace kv {

// frameTime divided by 20 with integer division, as a float: 0 below 20 ms.
inline float frameSteps() {
    return static_cast<float>(state.frameTime / 20);
}

} // namespace kv
