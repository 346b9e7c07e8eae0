#pragma once

namespace kv {

// Every tick: debug overlay, status indicator, then the menu or the notice box.
void drawScreen();

} // namespace kv
