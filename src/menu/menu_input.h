#pragma once
// The menu's input, in one place: this tick's keyboard keys and controller buttons as the menu's
// commands. The keyboard drives the menu with the five keys of the "Menu" section and opens and
// closes it with the menu key; players who set a button combination ("Pad Menu", "Open Combo")
// also drive it from the controller: each press of the whole combination opens or closes the
// menu, and while it is open the D-pad and A double the five keys, B closes it and the
// controller hotkeys rest. With no combination (0) none of this reads the controller.
#include "menu/menu.h"
#include "settings/settings.h"

#include <cstdint>

namespace kv {

// Whether a command is given on this tick, asked when the caller needs it (the keys' and the
// controller's reads are made in the order the callers ask).
bool menuCommandGiven(MenuCommand command);

// Whether the pad drives the menu on this tick: a button combination is set and the menu is open.
inline bool padDrivesMenu() {
    return settings.padMenuCombo != 0 && menuOpen();
}
// A controller hotkey's button mask as it counts on this tick: none while the pad drives the menu.
inline std::uint32_t padHotkeyMask(std::uint32_t mask) {
    return padDrivesMenu() ? 0 : mask;
}

// Every tick: notes whether the whole combination was pressed on this tick (all its buttons down,
// not all of them on the tick before).
void trackPadMenuCombo();
// Back to the at-load state: the combination counts as not held.
void resetMenuInput();

} // namespace kv
