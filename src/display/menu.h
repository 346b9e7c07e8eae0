#pragma once
// The menu engine: the item list, opening and closing, navigation and drawing.
#include "core/menu_item.h"

#include <string>

namespace kv {

// Appends one item to the page on show.
void addMenuItem(std::string label, bool adjustable, MenuAction action, std::int32_t actionArg);
// Empties the item list and selects the first item, as every page builder does first.
void startMenuPage();
// Replaces the selected item in place (toggles, value items and key capture relabel their row).
// Does nothing when the selection lies outside the list.
void replaceSelectedItem(std::string label, bool adjustable, MenuAction action,
                         std::int32_t actionArg);
// Hotkey: opens the menu on its main page, or closes it.
void toggleMenu();
// Tick step 7: up, down and enter.
void handleMenuNavigation();
// Draws the open menu.
void drawMenu();

} // namespace kv
