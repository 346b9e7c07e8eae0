#pragma once
// The menu's four pages.
#include <cstdint>

namespace kv {

// Page builders: each replaces the item list and selects its first item. The argument is the
// menu item's and is ignored.
void showMainPage(std::int32_t unused);
void showModSettingsPage(std::int32_t unused);
void showKeySettingsPage(std::int32_t unused);
void showFlashSettingsPage(std::int32_t unused);

} // namespace kv
