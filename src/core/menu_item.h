#pragma once
// One row of the menu page on show.
#include <cstdint>
#include <string>

namespace kv {

// Everything an item can run takes one integer argument: page builders, the on/off action, key
// capture and the settings reset alike, so that an item can lead to another page.
using MenuAction = void (*)(std::int32_t argument);

// The six rebindable hotkeys, named after the settings they set; carried as a key item's
// actionArg.
enum class KeyBindingId : std::int32_t {
    none = -1,
    keyToggle = 0,
    keySlow,
    keyFast,
    keyInterface,
    keyMenu,
    keyFlash,
};

struct MenuItem {
    std::string label;
    bool adjustable = false;     // a value item, changed with left and right
    MenuAction action = nullptr; // run on enter; none for value items
    // -1 for links and plain actions, the KeyBindingId of a key item, the page-table row of a
    // value or on/off item (display/pages.h).
    std::int32_t actionArg = -1;
};

} // namespace kv
