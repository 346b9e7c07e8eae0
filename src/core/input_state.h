#pragma once
// The input unit's writable record, private to core/input.cpp (and the tests that set a situation
// up).
#include "core/input.h"

namespace kv::input {

struct Writer {
    static constexpr InputState& state = owned.record;
};

inline constexpr InputState& state = Writer::state;

} // namespace kv::input
