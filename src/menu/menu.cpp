#include "menu/menu.h"

#include "core/countdown.h"
#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/version.h"
#include "draw/draw.h"
#include "menu/menu_state.h"
#include "settings/settings.h"

#include <utility>

namespace kv {

using menu::state;

namespace {

std::int32_t itemCount() {
    return static_cast<std::int32_t>(state.menuItems.size());
}

bool selectionInList() {
    return state.menuSelection >= 0 && state.menuSelection < itemCount();
}

// After a step the next one waits keyCooldown milliseconds of frame time. The frame time of this
// tick counts already, so the wait starts at keyCooldown - frameTime (saturating: a hand-edited
// cooldown far below zero must not wrap).
void restartNavigationCooldown() {
    state.menuNavCooldown = settings.keyCooldown;
    lowerCountdown(state.menuNavCooldown, frameTime());
}

void moveSelection(std::int32_t step) {
    state.menuSelection += step;
    playFrontendSound("NAV_UP_DOWN");
    restartNavigationCooldown();
}

void activateSelection() {
    playFrontendSound("SELECT");
    if (!selectionInList()) {
        return;
    }
    // Copied out first: a page link rebuilds the item list while it runs.
    const MenuItem& item = state.menuItems[static_cast<std::size_t>(state.menuSelection)];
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
    const bool selected = index == state.menuSelection;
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
    state.menuItems.push_back(std::move(item));
}

void startMenuPage() {
    state.menuItems.clear();
    state.menuSelection = 0;
}

void replaceSelectedItem(std::string_view label, bool adjustable, MenuAction action,
                         RowAction rowAction, const PageRow* row) {
    if (!selectionInList()) {
        return;
    }
    // The label is written over in place: its string keeps its capacity, so relabelling a row
    // on every tick does not allocate.
    MenuItem& item = state.menuItems[static_cast<std::size_t>(state.menuSelection)];
    item.label.assign(label);
    item.adjustable = adjustable;
    item.action = action;
    item.rowAction = rowAction;
    item.row = row;
}

void toggleMenu(MenuAction openingPage) {
    restartHotkeyCooldown();
    if (!state.menuOpen) {
        openingPage();
        state.menuOpen = true;
        playFrontendSound("SELECT");
    } else {
        // The items stay, unseen; the next opening builds the main page afresh.
        state.menuOpen = false;
        playFrontendSound("CANCEL");
    }
}

void handleMenuNavigation(CommandGiven given) {
    // While the menu is closed the countdown keeps falling (the notice box's dismissal relies on
    // its being negative); lowerCountdown stops it at its floor instead of wrapping.
    if (state.menuNavCooldown >= 1 || !state.menuOpen) {
        lowerCountdown(state.menuNavCooldown, frameTime());
        return;
    }
    // At most one step per tick: down, else up, else enter. Neither end wraps.
    if (given(MenuCommand::down) && state.menuSelection < itemCount() - 1) {
        moveSelection(1);
        return;
    }
    if (given(MenuCommand::up) && state.menuSelection > 0) {
        moveSelection(-1);
        return;
    }
    if (given(MenuCommand::enter)) {
        activateSelection();
        restartNavigationCooldown();
        return;
    }
    lowerCountdown(state.menuNavCooldown, frameTime());
}

void drawMenu() {
    drawRect(0.5f, 0.2f, 0.2f, 0.025f, 0, 0, 0, 200);
    static const std::string title = std::string("Kronavell ") + versionText + " Menu";
    drawText(title, 1, 0.5f, 255, 255, 255, 0.5f, 0.185f);
    for (std::int32_t index = 0; index < itemCount(); ++index) {
        drawItem(state.menuItems[static_cast<std::size_t>(index)], index);
    }
}

const MenuItem* selectedMenuItem() {
    return selectionInList() ? &state.menuItems[static_cast<std::size_t>(state.menuSelection)]
                             : nullptr;
}

void resetMenu() {
    state = menu::MenuState{};
}

} // namespace kv
