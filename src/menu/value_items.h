#pragma once
// The numeric options of the menu, stepped with the left and right keys.

namespace kv {

// Every tick while the menu is open: the left and right keys on a value item.
void handleMenuAdjust();

} // namespace kv
