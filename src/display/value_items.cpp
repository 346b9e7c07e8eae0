#include "display/value_items.h"

#include "core/input.h"
#include "core/sound.h"
#include "core/state.h"
#include "display/draw.h"
#include "display/menu.h"
#include "display/pages.h"
#include "settings/settings.h"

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
    if (isKeyHeld(settings.menuKeyRight) && state.menuCooldown < 1 && value < row.maximum) {
        ++value;
        return true;
    }
    if (isKeyHeld(settings.menuKeyLeft) && state.menuCooldown < 1 && value > row.minimum) {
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
    // The row always shows the live value.
    const std::int32_t argument =
        state.menuItems[static_cast<std::size_t>(state.menuSelection)].actionArg;
    replaceSelectedItem(rowLabel(*row), true, nullptr, argument);
}

} // namespace kv
