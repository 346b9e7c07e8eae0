#pragma once
// The status indicator at the top centre of the screen.
#include "base/owned.h"

#include <cstdint>

namespace kv {

namespace part::indicator {

struct Indicator {
    bool hidden = false;
};

inline constinit Owned<Indicator> owned;
inline constexpr Indicator& record = writable(owned);

} // namespace part::indicator

// Draws the indicator: the strength, and whether slow motion (and Flash mode) is on, white from a
// strength of 10 %, yellow from 1 to 9 %, red at 0 %.
void drawIndicator();
// The second line, from the slow-motion and Flash mode switches: "Enabled" or "Disabled", with
// " (Flash)" while Flash mode is on.
const char* indicatorStatus();
// Hotkey: hides or shows the indicator.
void toggleIndicator();
inline bool indicatorHidden() {
    return part::indicator::owned->hidden;
}
// Shown, as at load.
void resetIndicator();

} // namespace kv
