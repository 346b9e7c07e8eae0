#include "menu/menu.h"

#include "core/countdown.h"
#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/version.h"
#include "draw/draw.h"
#include "settings/settings.h"

#include <utility>

namespace kv {

using part::menu::record;

namespace {

std::int32_t itemCount() {
    return static_cast<std::int32_t>(record.menuItems.size());
}

bool selectionInList() {
    return record.menuSelection >= 0 && record.menuSelection < itemCount();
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
    if (!selectionInList()) {
        return;
    }
    // Copied out first: a page link rebuilds the item list while it runs.
    const MenuItem& item = record.menuItems[static_cast<std::size_t>(record.menuSelection)];
    const MenuAction action = item.action;
    const RowAction rowAction = item.rowAction;
    const PageRow* row = item.row;
    if (rowAction != nullptr && row != nullptr) {
        rowAction(*row);
    } else if (action != nullptr) {
        action();
    }
}

void drawItem(const MenuItem& item, std::int32_t index) {
    const bool selected = index == record.menuSelection;
    const std::int32_t red = selected ? 255 : 0;
    const std::int32_t rowAlpha = selected ? 200 : 150;
    const float d = static_cast<float>(index + 1) * 0.05f;
    drawText(item.label, 0, 0.5f, red, 0, 0, 0.5f, 0.185f + d);
    drawRect(0.5f, 0.2f + d, 0.19f, 0.04f, 255, 255, 255, rowAlpha);
    if (item.adjustable) {
        drawText("<", 0, 0.6f, red, 0, 0, 0.41f, 0.177f + d);
        drawText(">", 0, 0.6f, red, 0, 0, 0.59f, 0.177f + d);
    }
}

} // namespace

void addMenuItem(MenuItem item) {
    record.menuItems.push_back(std::move(item));
}

void startMenuPage() {
    record.menuItems.clear();
    record.menuSelection = 0;
}

void replaceSelectedItem(std::string_view label, bool adjustable, MenuAction action,
                         RowAction rowAction, const PageRow* row) {
    if (!selectionInList()) {
        return;
    }
    // The label is written over in place: its string keeps its capacity, so relabelling a row
    // on every tick does not allocate.
    MenuItem& item = record.menuItems[static_cast<std::size_t>(record.menuSelection)];
    item.label.assign(label);
    item.adjustable = adjustable;
    item.action = action;
    item.rowAction = rowAction;
    item.row = row;
}

void toggleMenu(MenuAction openingPage) {
    restartHotkeyCooldown();
    if (!record.menuOpen) {
        openingPage();
        record.menuOpen = true;
        playFrontendSound("SELECT");
    } else {
        // The items stay, unseen; the next opening builds the main page afresh.
        record.menuOpen = false;
        playFrontendSound("CANCEL");
    }
}

void handleMenuNavigation(CommandGiven given) {
    // While the menu is closed the countdown keeps falling (the notice box's dismissal relies on
    // its being negative); lowerCountdown stops it at its floor instead of wrapping.
    if (record.menuNavCooldown >= 1 || !record.menuOpen) {
        lowerCountdown(record.menuNavCooldown, frameTime());
        return;
    }
    // At most one step per tick: down, else up, else enter. Neither end wraps.
    if (given(MenuCommand::down) && record.menuSelection < itemCount() - 1) {
        moveSelection(1);
        return;
    }
    if (given(MenuCommand::up) && record.menuSelection > 0) {
        moveSelection(-1);
        return;
    }
    if (given(MenuCommand::enter)) {
        activateSelection();
        restartNavigationCooldown();
        return;
    }
    lowerCountdown(record.menuNavCooldown, frameTime());
}

void drawMenu() {
    drawRect(0.5f, 0.2f, 0.2f, 0.025f, 0, 0, 0, 200);
    static const std::string title = std::string("Kronavell ") + versionText + " Menu";
    drawText(title, 1, 0.5f, 255, 255, 255, 0.5f, 0.185f);
    for (std::int32_t index = 0; index < itemCount(); ++index) {
        drawItem(record.menuItems[static_cast<std::size_t>(index)], index);
    }
}

const MenuItem* selectedMenuItem() {
    return selectionInList() ? &record.menuItems[static_cast<std::size_t>(record.menuSelection)]
                             : nullptr;
}

void resetMenu() {
    record = part::menu::MenuState{};
}

} // namespace kv
