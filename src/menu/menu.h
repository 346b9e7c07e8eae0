#pragma once
// The menu engine: the item list, opening and closing, navigation and drawing. The list, the
// selection and the navigation cooldown are the engine's own; the rest read them here.
#include "base/owned.h"
#include "display/menu_item.h"
#include "settings/settings.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

namespace menu {

struct MenuState {
    bool menuOpen = false;
    std::int32_t menuSelection = 0;
    std::vector<MenuItem> menuItems;
    std::int32_t menuNavCooldown = 0;
};

struct Writer;
inline constinit Owned<MenuState, Writer> owned;

} // namespace menu

// Appends one item to the page on show.
void addMenuItem(MenuItem item);
// Empties the item list and selects the first item, as every page builder does first.
void startMenuPage();
// Replaces the selected item in place (toggles, value items and key capture relabel their row).
// Does nothing when the selection lies outside the list.
void replaceSelectedItem(std::string_view label, bool adjustable, MenuAction action,
                         RowAction rowAction, const PageRow* row);
// Hotkey: opens the menu on the page the given builder makes, or closes it.
void toggleMenu(MenuAction openingPage);
// Tick step 7: up, down and enter.
void handleMenuNavigation();
// Draws the open menu.
void drawMenu();

// The five menu keys, each of which a controller button doubles while the pad drives the menu.
enum class MenuKey { up, down, left, right, enter };
// Whether a menu key is down: its keyboard key held, or its controller button pressed while the
// pad drives the menu.
bool menuKeyDown(MenuKey key);
// Whether the pad drives the menu on this tick: a button combination is set ("Pad Menu") and the
// menu is open.
inline bool padDrivesMenu() {
    return settings.padMenuCombo != 0 && menu::owned->menuOpen;
}

inline bool menuOpen() {
    return menu::owned->menuOpen;
}
inline std::int32_t menuSelection() {
    return menu::owned->menuSelection;
}
inline const std::vector<MenuItem>& menuItems() {
    return menu::owned->menuItems;
}
// The selected item, or nullptr when the selection lies outside the list.
const MenuItem* selectedMenuItem();
// Milliseconds of frame time until the next menu step; negative once a step is long past.
inline std::int32_t menuNavigationCooldown() {
    return menu::owned->menuNavCooldown;
}
// Closed, no items, as at load.
void resetMenu();

} // namespace kv
