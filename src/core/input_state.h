#pragma once
// The input unit's record, private to core/input.cpp (and the tests that set a situation up).
#include "core/input.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kv::input {

struct InputState {
    std::array<KeyState, keyStateCount> keyStates;
    std::vector<std::uint32_t> controllerPorts;
    std::uint32_t controllerCount = 0;
    std::uint32_t controllerPort = 0;
    std::uint32_t rumbleTicks = 0;
};

extern InputState state;

} // namespace kv::input
