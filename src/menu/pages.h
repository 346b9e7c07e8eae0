#pragma once
// The menu's four pages, built from the rows of menu/page_rows.h, and what each row does when it
// is chosen.

namespace kv {

struct PageRow;

// Page builders: each replaces the item list and selects its first item.
void showMainPage();
void showModSettingsPage();
void showKeySettingsPage();
void showFlashSettingsPage();

// Runs a chosen row, by its kind: a link opens its page or runs its action ("Reset Config",
// "Contact / Bug Reporting"), an on/off row flips, a key row starts its capture; a value row does
// nothing (left and right change it).
void runRow(const PageRow& row);
// Every item of the page on show labelled again from its row, in the language now in use.
void relabelMenuPage();

} // namespace kv
