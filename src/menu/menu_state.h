#pragma once
// The menu engine's writable record, private to display/menu.cpp (and the tests that set a
// cooldown).
#include "menu/menu.h"

namespace kv::menu {

struct Writer {
    static constexpr MenuState& state = owned.record;
};

inline constexpr MenuState& state = Writer::state;

} // namespace kv::menu
