/*
 * Builds a page by picking its rows out of the shared table, and carries out a row once it is
 * chosen. Each item keeps a pointer to its table row, which is how a later choice or relabelling
 * finds the rule behind the text.
 */
#include "menu/pages.h"

#include "menu/contact.h"
#include "menu/key_bindings.h"
#include "menu/key_capture.h"
#include "menu/menu.h"
#include "menu/page_rows.h"
#include "menu/toggles.h"
#include "settings/settings.h"

namespace kv {

namespace {

void runLink(Link link) {
    switch (link) {
    case Link::mainPage:
        showMainPage();
        break;
    case Link::modSettingsPage:
        showModSettingsPage();
        break;
    case Link::keySettingsPage:
        showKeySettingsPage();
        break;
    case Link::flashSettingsPage:
        showFlashSettingsPage();
        break;
    case Link::resetConfig:
        resetSettings();
        break;
    case Link::contact:
        openContact();
        break;
    case Link::none:
        break;
    }
}

void buildPage(MenuPage page) {
    startMenuPage();
    // The loop must bind by reference: the item stores the row's address, and the address of a
    // loop copy would dangle.
    for (const PageRow& row : pageRows()) {
        if (row.page == page) {
            addMenuItem(MenuItem{rowLabel(row), &row});
        }
    }
}

} // namespace

void showMainPage() {
    buildPage(MenuPage::main);
}

void showModSettingsPage() {
    buildPage(MenuPage::modSettings);
}

void showKeySettingsPage() {
    buildPage(MenuPage::keySettings);
}

void showFlashSettingsPage() {
    buildPage(MenuPage::flashSettings);
}

// Changes labels in place, so the list is not rebuilt and a key row waiting for its key goes on
// waiting.
void relabelMenuPage() {
    const std::vector<MenuItem>& items = menuItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const MenuItem& item = items[index];
        if (item.row == nullptr) {
            continue;
        }
        // A waiting key row keeps its capture prompt. Other rows return to their ordinary label,
        // including one that showed its flipped wording.
        setMenuItemLabel(index, item.waitingForKey && item.row->kind == RowKind::key
                                    ? keyCaptureLabel(item.row->binding)
                                    : rowLabel(*item.row));
    }
}

void runRow(const PageRow& row) {
    switch (row.kind) {
    case RowKind::link:
        runLink(row.link);
        break;
    case RowKind::onOff:
        toggleOption(row);
        break;
    case RowKind::key:
        startKeyCapture(row);
        break;
    case RowKind::value:
        break;
    }
}

} // namespace kv
