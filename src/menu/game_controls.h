#pragma once
// The menu from a controller, for players who set a button combination ("Pad Menu", "Open
// Combo"): each press of the whole combination opens or closes the menu; while it is open the
// D-pad moves through it and changes values, A chooses, B closes it, the controller hotkeys rest,
// and the game is told to ignore its own controls on those buttons. With no combination (0) none
// of this reads the controller or calls the game.
#include "display/menu.h"

#include <cstdint>

namespace kv {

// The menu keys and their buttons, and whether the pad drives the menu, are the menu engine's
// (display/menu.h).

// Tick step: notes whether the whole combination was pressed on this tick (all its buttons down,
// not all of them on the tick before).
void trackPadMenuCombo();
// Whether the pad asks on this tick to open or close the menu: the combination was just pressed,
// or B is down while the pad drives the menu and the shared hotkey cooldown has run out.
bool padMenuToggleRequested();

// A controller hotkey's button mask as it counts on this tick: none while the pad drives the menu.
inline std::uint32_t padHotkeyMask(std::uint32_t mask) {
    return padDrivesMenu() ? 0 : mask;
}

// Tick step: while the pad drives the menu, tells the game to ignore this frame its own controls
// on the D-pad, A and B, on foot and in a vehicle.
void holdOffGameControls();

// Back to the at-load state: the combination counts as not held.
void resetPadMenu();

} // namespace kv
