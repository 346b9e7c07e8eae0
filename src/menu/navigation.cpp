#include "menu/navigation.h"

#include "core/countdown.h"
#include "core/frame_clock.h"
#include "core/frontend_sound.h"
#include "core/hotkey_cooldown.h"
#include "menu/menu.h"
#include "menu/menu_input.h"
#include "menu/pages.h"
#include "settings/settings.h"

namespace kv {

using part::menu::record;

namespace {

std::int32_t itemCount() {
    return static_cast<std::int32_t>(record.menuItems.size());
}

// After a step the next one waits keyCooldown milliseconds of frame time. The frame time of this
// tick counts already, so the wait starts at keyCooldown - frameTime (saturating: a hand-edited
// cooldown far below zero must not wrap).
void restartNavigationCooldown() {
    record.menuNavCooldown = settings.keyCooldown;
    lowerCountdown(record.menuNavCooldown, frameTime());
}

void moveSelection(std::int32_t step) {
    record.menuSelection += step;
    playFrontendSound("NAV_UP_DOWN");
    restartNavigationCooldown();
}

void activateSelection() {
    playFrontendSound("SELECT");
    const MenuItem* item = selectedMenuItem();
    if (item == nullptr || item->waitingForKey || item->row == nullptr) {
        return;
    }
    // The row is the table's: it outlives the item list, which a page link rebuilds while it runs.
    runRow(*item->row);
}

} // namespace

void toggleMenu() {
    restartHotkeyCooldown();
    if (!record.menuOpen) {
        showMainPage(); // the menu always opens on its main page
        record.menuOpen = true;
        playFrontendSound("SELECT");
    } else {
        // The items stay, unseen; the next opening builds the main page afresh.
        record.menuOpen = false;
        playFrontendSound("CANCEL");
    }
}

void handleMenuNavigation() {
    // While the menu is closed the countdown keeps falling (the notice box's dismissal relies on
    // its being negative); lowerCountdown stops it at its floor instead of wrapping.
    if (record.menuNavCooldown >= 1 || !record.menuOpen) {
        lowerCountdown(record.menuNavCooldown, frameTime());
        return;
    }
    // At most one step per tick: down, else up, else enter. Neither end wraps.
    if (menuCommandGiven(MenuCommand::down) && record.menuSelection < itemCount() - 1) {
        moveSelection(1);
        return;
    }
    if (menuCommandGiven(MenuCommand::up) && record.menuSelection > 0) {
        moveSelection(-1);
        return;
    }
    if (menuCommandGiven(MenuCommand::enter)) {
        activateSelection();
        restartNavigationCooldown();
        return;
    }
    lowerCountdown(record.menuNavCooldown, frameTime());
}

} // namespace kv
