#pragma once
// The menu engine: opening and closing the menu, moving its selection and running the chosen row,
// as the menu's commands (menu/menu_input) say.

namespace kv {

// Hotkey: opens the menu on its main page, or closes it.
void toggleMenu();
// Every tick: up, down and enter.
void handleMenuNavigation();

} // namespace kv
