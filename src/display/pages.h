#pragma once
// The menu's four pages and the per-tick work of their items.
#include <cstdint>

namespace kv {

// Page builders: each replaces the item list and selects its first item. The argument is the
// menu item's and is ignored.
void showMainPage(std::int32_t unused);
void showModSettingsPage(std::int32_t unused);
void showKeySettingsPage(std::int32_t unused);
void showFlashSettingsPage(std::int32_t unused);

// Tick step 10, while the menu is open: the left and right keys on a value item.
void handleMenuAdjust();
// Tick step 11, while a key capture is under way.
void handleKeyCapture();

} // namespace kv
