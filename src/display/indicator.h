#pragma once
// The status indicator at the top centre of the screen.
#include <cstdint>

namespace kv {

// Draws the indicator in the colour 255, green, blue.
void drawIndicator(std::int32_t green, std::int32_t blue);
// Sets the indicator's second line from the slow-motion and Flash mode switches.
void updateIndicatorStatus();
// Hotkey: hides or shows the indicator.
void toggleIndicator();

} // namespace kv
