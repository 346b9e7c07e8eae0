#pragma once
// The menu engine's record, private to display/menu.cpp (and the tests that set a cooldown).
#include "display/menu_item.h"

#include <cstdint>
#include <vector>

namespace kv::menu {

struct MenuState {
    bool menuOpen = false;
    std::int32_t menuSelection = 0;
    std::vector<MenuItem> menuItems;
    std::int32_t menuNavCooldown = 0;
};

extern MenuState state;

} // namespace kv::menu
