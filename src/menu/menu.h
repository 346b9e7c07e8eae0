#pragma once
// The menu's state: whether it is open, the item list of the page on show, the selection and the
// navigation cooldown, with the item list's writers and the drawing. The engine that moves them
// (menu/navigation) and the page builders and row actions that fill the list sit above this unit,
// so each of them includes it and none includes another's unit round a loop.
#include "base/owned.h"
#include "menu/menu_item.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

namespace part::menu {

struct MenuState {
    bool menuOpen = false;
    std::int32_t menuSelection = 0;
    std::vector<MenuItem> menuItems;
    std::int32_t menuNavCooldown = 0;
};

inline constinit Owned<MenuState> owned;
inline constexpr MenuState& record = writable(owned);

} // namespace part::menu

// Appends one item to the page on show.
void addMenuItem(MenuItem item);
// Empties the item list and selects the first item, as every page builder does first.
void startMenuPage();
// Relabels the selected item in place (toggles and value items). Does nothing when the selection
// lies outside the list.
void relabelSelectedItem(std::string_view label);
// Relabels the item at index in place; nothing when there is none.
void setMenuItemLabel(std::size_t index, std::string_view label);
// Puts another item in the selected item's place (key capture: the row waiting for its key, then
// the row of the binding it set, wherever the selection has moved meanwhile). Does nothing when
// the selection lies outside the list.
void replaceSelectedItem(MenuItem item);
// The menu's commands (menu/menu_input reads them from the keyboard and the pad).
enum class MenuCommand { up, down, left, right, enter, back, openClose };
// Draws the open menu.
void drawMenu();

inline bool menuOpen() {
    return part::menu::owned->menuOpen;
}
inline std::int32_t menuSelection() {
    return part::menu::owned->menuSelection;
}
inline const std::vector<MenuItem>& menuItems() {
    return part::menu::owned->menuItems;
}
// The selected item, or nullptr when the selection lies outside the list.
const MenuItem* selectedMenuItem();
// Milliseconds of frame time until the next menu step; negative once a step is long past.
inline std::int32_t menuNavigationCooldown() {
    return part::menu::owned->menuNavCooldown;
}
// Whether the menu's last step is past: its countdown has gone below zero (it keeps falling
// while the menu is closed or idle). A notice waits for this before a key dismisses it, so that
// the key that moved the menu does not also dismiss the notice.
inline bool lastMenuStepPast() {
    return part::menu::owned->menuNavCooldown < 0;
}
// Closed, no items, as at load.
void resetMenu();

} // namespace kv
