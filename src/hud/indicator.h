#pragma once
// The status indicator at the top centre of the screen.
#include "base/owned.h"

#include <cstdint>

namespace kv {

namespace indicator {

struct Writer;
inline constinit Owned<bool, Writer> owned;

} // namespace indicator

// Draws the indicator in the colour 255, green, blue: the strength, and whether slow motion (and
// Flash mode) is on.
void drawIndicator(std::int32_t green, std::int32_t blue);
// The second line, from the slow-motion and Flash mode switches: "Enabled" or "Disabled", with
// " (Flash)" while Flash mode is on.
const char* indicatorStatus();
// Hotkey: hides or shows the indicator.
void toggleIndicator();
inline bool indicatorHidden() {
    return *indicator::owned;
}
// Shown, as at load.
void resetIndicator();

} // namespace kv
