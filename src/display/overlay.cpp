#include "display/overlay.h"

namespace kv {

// Not built yet.
void drawDebugOverlay() {}
void drawRayCounters() {}

} // namespace kv
