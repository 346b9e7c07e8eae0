#pragma once
// One row of the menu page on show.
#include <string>

namespace kv {

struct PageRow;

// What enter runs on a row that needs nothing but to be chosen: a page link, "Reset Config",
// "Contact / Bug Reporting".
using MenuAction = void (*)();
// What enter runs on a row that acts on its page row: an on/off flip, a key capture.
using RowAction = void (*)(const PageRow& row);

struct MenuItem {
    std::string label;
    bool adjustable = false;       // a value item, changed with left and right
    MenuAction action = nullptr;   // run on enter when set
    RowAction rowAction = nullptr; // run on enter with the item's page row when set
    // The page row the item was built from (menu/page_rows.h); none for a row waiting for its
    // new key.
    const PageRow* row = nullptr;
};

} // namespace kv
