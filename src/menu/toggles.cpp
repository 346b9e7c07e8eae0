/*
 * Stores the opposite of an on/off row's present state, then relabels the selected item; the label
 * reads the live setting, so storing comes first.
 */
#include "menu/toggles.h"

#include "menu/menu.h"
#include "menu/page_rows.h"
#include "settings/settings.h"

namespace kv {

void toggleOption(const PageRow& row) {
    const bool on = optionIsOn(row);
    if (row.option != nullptr) {
        changeSetting(row.option, on ? 0 : 1);
    } else if (row.flag != nullptr) {
        changeSetting(row.flag, static_cast<std::uint8_t>(on ? 0 : 1));
    }
    relabelSelectedItem(flippedRowLabel(row));
}

} // namespace kv
