#pragma once
// The menu's four pages, built from the rows of menu/page_rows.h.

namespace kv {

// Page builders: each replaces the item list and selects its first item.
void showMainPage();
void showModSettingsPage();
void showKeySettingsPage();
void showFlashSettingsPage();

} // namespace kv
