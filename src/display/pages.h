#pragma once
// The menu's four pages and what their items do.
#include <cstdint>

namespace kv {

void showMainPage(std::int32_t unused);
// Tick step 10, while the menu is open: the left and right keys on a value item.
void handleMenuAdjust();
// Tick step 11, while a key capture is under way.
void handleKeyCapture();

} // namespace kv
