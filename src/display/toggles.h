#pragma once
// The five on/off options of the Flash Settings page. Each flips its setting, relabels its row
// and writes the new value at once. The argument is the menu item's and is ignored.
#include <cstdint>

namespace kv {

void toggleFlashWhenWalking(std::int32_t unused);
void toggleParticleFx(std::int32_t unused);
void toggleWalkOnWater(std::int32_t unused);
void toggleWallRunning(std::int32_t unused);
void toggleCameraSteering(std::int32_t unused);

// How an option row reads its state.
inline const char* yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

} // namespace kv
