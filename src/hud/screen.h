#pragma once

namespace kv {

// Tick step 6: debug overlay, status indicator, then the menu or the notice box, and dismissal
// of the notice by a key.
void drawScreen();

} // namespace kv
