/*
 * Flips one on/off setting in memory, then relabels the selected row and writes the value under
 * the row's key.
 */
#include "display/toggles.h"

#include "display/menu.h"
#include "display/pages.h"
#include "settings/settings.h"

namespace kv {

void toggleOption(std::int32_t rowIndex) {
    const PageRow* row = pageRow(rowIndex, RowKind::onOff);
    if (row == nullptr) {
        return;
    }
    const std::int32_t flipped = optionIsOn(*row) ? 0 : 1;
    if (row->option != nullptr) {
        settings.*row->option = flipped;
    } else {
        settings.*row->flag = static_cast<std::uint8_t>(flipped);
    }
    // Comes after the assignment because the label is made from the live setting.
    replaceSelectedItem(flippedRowLabel(*row), false, toggleOption, rowIndex);
    writeSetting("Options", row->optionKey, flipped);
}

} // namespace kv
