#include "menu/pages.h"

#include "menu/contact.h"
#include "menu/key_capture.h"
#include "menu/menu.h"
#include "menu/page_rows.h"
#include "menu/toggles.h"
#include "settings/settings.h"

namespace kv {

namespace {

// What enter on a link row runs.
MenuAction linkAction(Link link) {
    switch (link) {
    case Link::mainPage:
        return showMainPage;
    case Link::modSettingsPage:
        return showModSettingsPage;
    case Link::keySettingsPage:
        return showKeySettingsPage;
    case Link::flashSettingsPage:
        return showFlashSettingsPage;
    case Link::resetConfig:
        return resetSettings;
    case Link::contact:
        return openContact;
    case Link::none:
        break;
    }
    return nullptr;
}

// What enter on an on/off or key row runs with the row.
RowAction rowAction(RowKind kind) {
    switch (kind) {
    case RowKind::onOff:
        return toggleOption;
    case RowKind::key:
        return startKeyCapture;
    case RowKind::link:
    case RowKind::value:
        break;
    }
    return nullptr;
}

void buildPage(MenuPage page) {
    startMenuPage();
    for (const PageRow& row : pageRows()) {
        if (row.page == page) {
            addMenuItem(MenuItem{rowLabel(row), row.kind == RowKind::value,
                                 row.kind == RowKind::link ? linkAction(row.link) : nullptr,
                                 rowAction(row.kind), &row});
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

} // namespace kv
