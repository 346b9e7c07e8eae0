#pragma once
// One row of the menu page on show: its label as drawn and the page row it was built from, which
// decides what the item does (menu/pages.h runs it) and whether left and right change it.
#include "menu/page_rows.h"

#include <string>

namespace kv {

struct MenuItem {
    std::string label;
    const PageRow* row = nullptr;
    // A key row waiting for its new key: enter on it does nothing but its sound.
    bool waitingForKey = false;

    // A value item, changed with left and right.
    bool adjustable() const {
        return row != nullptr && row->kind == RowKind::value && !waitingForKey;
    }
};

} // namespace kv
