#include "display/value_items.h"

#include "core/input.h"
#include "core/sound.h"
#include "core/state.h"
#include "display/draw.h"
#include "display/menu.h"
#include "display/pad_menu.h"
#include "display/pages.h"
#include "settings/settings.h"

#include <cstdio>
#include <string>

namespace kv {

namespace {

// A held key repeats after this much frame time, whatever the key cooldown.
constexpr std::int32_t valueRepeatMs = 40;

// The value row the selected item was built from, or nullptr.
const PageRow* selectedValueRow() {
    if (state.menuSelection < 0 ||
        state.menuSelection >= static_cast<std::int32_t>(state.menuItems.size())) {
        return nullptr;
    }
    const MenuItem& item = state.menuItems[static_cast<std::size_t>(state.menuSelection)];
    return item.adjustable ? pageRow(item.actionArg, RowKind::value) : nullptr;
}

// Right raises, else left lowers, one step while the shared cooldown allows. A value outside
// its range (hand-edited) can only move back towards it.
bool stepValue(std::int32_t& value, const PageRow& row) {
    if (menuKeyDown(MenuKey::right) && state.menuCooldown < 1 && value < row.maximum) {
        ++value;
        return true;
    }
    if (menuKeyDown(MenuKey::left) && state.menuCooldown < 1 && value > row.minimum) {
        --value;
        return true;
    }
    return false;
}

void giveFeedback(const PageRow& row) {
    if (row.feedback == Feedback::testSound) {
        playSoundFile("Kronavell\\sounds\\testsound.wav",
                      static_cast<float>(settings.volume) * 0.01f);
    } else {
        playFrontendSound("NAV_LEFT_RIGHT");
    }
}

} // namespace

void handleMenuAdjust() {
    const PageRow* row = selectedValueRow();
    if (row == nullptr) {
        return;
    }
    std::int32_t& value = settings.*row->number;
    if (stepValue(value, *row)) {
        state.menuCooldown = valueRepeatMs;
        writeSetting("Options", row->optionKey, value);
        giveFeedback(*row);
    }
    // The row always shows the live value; written into a fixed buffer, as it is on every tick.
    const std::int32_t argument =
        state.menuItems[static_cast<std::size_t>(state.menuSelection)].actionArg;
    char label[48];
    std::snprintf(label, sizeof label, "%s%d", row->label, value);
    replaceSelectedItem(label, true, nullptr, argument);
}

} // namespace kv
