#pragma once
// The on/off options of the Flash Settings page (their rows are in pages.cpp).
#include <cstdint>

namespace kv {

// An on/off item's action: its argument is the item's row in the page table. Flips the row's
// setting (an option at exactly 1 and a flag at anything but 0 count as on, and become 0;
// anything else becomes 1), relabels the row and writes the new value at once.
void toggleOption(std::int32_t row);

} // namespace kv
