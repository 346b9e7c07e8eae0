#pragma once
// The slow-motion switch, writable: private to slowmo/ (and the tests that start in slow motion).
#include "slowmo/timescale.h"

namespace kv::slowmo {

struct Writer {
    static constexpr SlowmoState& state = owned.record;
};

inline constexpr SlowmoState& state = Writer::state;

} // namespace kv::slowmo
