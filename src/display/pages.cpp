#include "display/pages.h"

namespace kv {

// Not built yet.
void showMainPage(std::int32_t /*unused*/) {}
void handleMenuAdjust() {}
void handleKeyCapture() {}

} // namespace kv
