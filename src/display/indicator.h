#pragma once
// The status indicator at the top centre of the screen.
#include <cstdint>

namespace kv {

// Draws the indicator in the colour 255, green, blue: the strength, and whether slow motion (and
// Flash mode) is on.
void drawIndicator(std::int32_t green, std::int32_t blue);
// The second line, from the slow-motion and Flash mode switches: "Enabled" or "Disabled", with
// " (Flash)" while Flash mode is on.
const char* indicatorStatus();
// Hotkey: hides or shows the indicator.
void toggleIndicator();
bool indicatorHidden();
// Shown, as at load.
void resetIndicator();

} // namespace kv
