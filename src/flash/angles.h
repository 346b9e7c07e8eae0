#pragma once
// Headings are kept in degrees, from 0 to 360; the trigonometry takes radians.

namespace kv {

// degrees x pi / 180, with pi and 1 / 180 in single precision, multiplied in that order.
inline float degreesToRadians(float degrees) {
    return degrees * 3.1415927f * 0.0055555557f;
}

// An angle in degrees brought into 0 to 360, however far outside it lies; an angle inside is kept
// as it is (360 stays 360).
float wrapDegrees(float angle);

} // namespace kv
