#pragma once
// The on/off options of the Flash Settings page (their rows are in page_rows.cpp).

namespace kv {

struct PageRow;

// An on/off item's action. Flips the row's setting (an option at exactly 1 and a flag at anything
// but 0 count as on, and become 0; anything else becomes 1), writes the new value at once and
// relabels the row.
void toggleOption(const PageRow& row);

} // namespace kv
