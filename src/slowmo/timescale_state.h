#pragma once
// The slow-motion switch, private to slowmo/ (and the tests that start in slow motion).

namespace kv::slowmo {

struct SlowmoState {
    bool slowmoEnabled = false;
};

extern SlowmoState state;

} // namespace kv::slowmo
