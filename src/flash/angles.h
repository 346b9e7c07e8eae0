#pragma once
// Headings are kept in degrees; the trigonometry takes radians.

namespace kv {

// degrees x pi / 180, with pi and 1 / 180 in single precision, multiplied in that order.
inline float degreesToRadians(float degrees) {
    return degrees * 3.1415927f * 0.0055555557f;
}

} // namespace kv
