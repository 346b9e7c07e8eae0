#include "flash/headings.h"

#include <cmath>

namespace kv {

float wrapDegrees(float angle) {
    if (angle >= 0.0f && angle <= 360.0f) {
        return angle;
    }
    if (!std::isfinite(angle)) {
        return 0.0f; // no direction left to keep
    }
    // fmod is exact, so an angle one turn out comes back exactly as one subtraction of 360 would
    // bring it. A tiny negative remainder may round up to 360 when the turn is added: still in
    // range.
    const float rest = std::fmod(angle, 360.0f);
    if (rest < 0.0f) {
        return rest + 360.0f;
    }
    return rest == 0.0f ? 0.0f : rest; // -0 (from -720, say) as 0
}

} // namespace kv
