#pragma once
// The menu's four pages as one table. Every row of every page is one entry: its label (a text id,
// drawn in the language in use), the setting it shows, and the range or on/off rule that changes
// it. A menu item refers to its entry (MenuItem::row), so the per-tick value handling and the
// on/off action find their rule without reading the label.
#include "menu/key_bindings.h"
#include "settings/settings_record.h"
#include "text/text_id.h"

#include <cstdint>
#include <span>
#include <string>

namespace kv {

enum class MenuPage { main, modSettings, keySettings, flashSettings };

enum class RowKind {
    link,  // a page link or a plain action: the label alone
    value, // a number, stepped with left and right (value_items.h)
    onOff, // an on/off option, flipped with enter (toggles.h)
    key,   // a rebindable hotkey, captured with enter (key_capture.h)
};

// Where a link row leads, or what it does.
enum class Link {
    none,
    mainPage,
    modSettingsPage,
    keySettingsPage,
    flashSettingsPage,
    resetConfig,
    contact
};

// What the player hears when a value changes.
enum class Feedback { navigationSound, testSound };

struct PageRow {
    MenuPage page = MenuPage::main;
    RowKind kind = RowKind::link;
    // A link's label; the label of a value or on/off row, which a space and the value follow. Key
    // rows take theirs from key_bindings.h.
    Text label = Text::rowMainMenu;
    Link link = Link::none; // link rows
    // Value rows: the setting and its range.
    std::int32_t Settings::*number = nullptr;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    Feedback feedback = Feedback::navigationSound;
    // On/off rows: an integer option, on only when exactly 1, or a flag, on when not 0.
    std::int32_t Settings::*option = nullptr;
    std::uint8_t Settings::*flag = nullptr;
    bool yesWhenOff = false; // the row asks the opposite of what the setting says
    // The label after a flip, where it differs from label.
    bool flipsLabel = false;
    Text flippedLabel = Text::rowMainMenu;
    // Key rows.
    KeyBindingId binding = KeyBindingId::none;
};

// Every page's rows, top to bottom, page after page.
std::span<const PageRow> pageRows();
// Whether an on/off row's setting is on.
bool optionIsOn(const PageRow& row);
// The row's label with the setting's present value, as the page builds it.
std::string rowLabel(const PageRow& row);
// An on/off row's label once it has been flipped.
std::string flippedRowLabel(const PageRow& row);

} // namespace kv
