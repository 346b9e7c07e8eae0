#pragma once
// The menu's four pages. Every row of every page is one entry of one table: its label or label
// prefix, the setting it shows, the range or on/off rule that changes it, and the action enter
// runs. Value and on/off items carry the index of their entry as their actionArg, so the per-tick
// value handling and the on/off action find their rule without reading the label.
#include "core/menu_item.h"
#include "settings/settings.h"

#include <cstdint>
#include <string>

namespace kv {

// Page builders: each replaces the item list and selects its first item. The argument is the
// menu item's and is ignored.
void showMainPage(std::int32_t unused);
void showModSettingsPage(std::int32_t unused);
void showKeySettingsPage(std::int32_t unused);
void showFlashSettingsPage(std::int32_t unused);

enum class MenuPage { main, modSettings, keySettings, flashSettings };

enum class RowKind {
    link,  // a page link or a plain action: the label alone
    value, // a number, stepped with left and right (value_items.h)
    onOff, // an on/off option, flipped with enter (toggles.h)
    key,   // a rebindable hotkey, captured with enter (key_capture.h)
};

// What the player hears when a value changes.
enum class Feedback { navigationSound, testSound };

struct PageRow {
    MenuPage page = MenuPage::main;
    RowKind kind = RowKind::link;
    // A link's label; the prefix of a value or on/off row. Key rows take theirs from
    // key_bindings.h.
    const char* label = nullptr;
    MenuAction action = nullptr; // none for value rows
    // Value rows: the setting and its range.
    std::int32_t Settings::*number = nullptr;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    Feedback feedback = Feedback::navigationSound;
    // On/off rows: an integer option, on only when exactly 1, or a flag, on when not 0.
    std::int32_t Settings::*option = nullptr;
    std::uint8_t Settings::*flag = nullptr;
    bool yesWhenOff = false;            // the row asks the opposite of what the setting says
    const char* flippedLabel = nullptr; // the prefix after a flip, where it differs from label
    // Value and on/off rows: the key a change is written under, in section "Options".
    const char* optionKey = nullptr;
    // Key rows.
    KeyBindingId binding = KeyBindingId::none;
};

// The row of the given kind an item argument names; nullptr when it names none.
const PageRow* pageRow(std::int32_t index, RowKind kind);
// Whether an on/off row's setting is on.
bool optionIsOn(const PageRow& row);
// The row's label with the setting's present value, as the page builds it.
std::string rowLabel(const PageRow& row);
// An on/off row's label once it has been flipped.
std::string flippedRowLabel(const PageRow& row);

} // namespace kv
