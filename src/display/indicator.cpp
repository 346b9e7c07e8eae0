#include "display/indicator.h"

namespace kv {

// Not built yet.
void drawIndicator(std::int32_t /*green*/, std::int32_t /*blue*/) {}
void updateIndicatorStatus() {}
void toggleIndicator() {}

} // namespace kv
