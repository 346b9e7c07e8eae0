#pragma once
// The debug overlay, shown while the settings file's debug switch is set.

namespace kv {

void drawDebugOverlay();
void drawRayCounters();

} // namespace kv
