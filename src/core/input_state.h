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
    // This tick's read of controllerPort: taken by the first test that needs it, then shared by
    // every test of the tick.
    bool padReadThisTick = false;
    std::uint16_t padButtonsThisTick = 0;
    // Set when controllerPort did not answer: the slot is not asked again before padAskAgainAtMs
    // (process-clock time), since asking XInput about an empty slot is slow.
    bool padSlotEmpty = false;
    std::int32_t padAskAgainAtMs = 0;
};

extern InputState state;

} // namespace kv::input
