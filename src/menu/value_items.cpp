#include "menu/value_items.h"

#include "core/frontend_sound.h"
#include "core/hotkey_cooldown.h"
#include "core/sound.h"
#include "menu/menu.h"
#include "menu/menu_input.h"
#include "menu/page_rows.h"
#include "settings/settings.h"
#include "text/language.h"

#include <cstdio>
#include <string>

namespace kv {

namespace {

// A held key repeats after this much frame time, whatever the key cooldown.
constexpr std::int32_t valueRepeatMs = 40;

// The value row the selected item was built from, or nullptr.
const PageRow* selectedValueRow() {
    const MenuItem* item = selectedMenuItem();
    return item != nullptr && item->adjustable() ? item->row : nullptr;
}

// Right raises, else left lowers, one step (the commands wait for the shared cooldown). A value
// outside its range (hand-edited) can only move back towards it.
bool stepValue(std::int32_t& value, const PageRow& row) {
    if (menuCommandGiven(MenuCommand::right) && value < row.maximum) {
        ++value;
        return true;
    }
    if (menuCommandGiven(MenuCommand::left) && value > row.minimum) {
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
    std::int32_t value = settings.*row->number;
    if (stepValue(value, *row)) {
        restartHotkeyCooldown(valueRepeatMs);
        changeSetting(row->number, value);
        giveFeedback(*row);
    }
    // The row always shows the live value; written into a fixed buffer, as it is on every tick.
    char label[256];
    std::snprintf(label, sizeof label, "%s %d", text(row->label), value);
    relabelSelectedItem(label);
}

} // namespace kv
