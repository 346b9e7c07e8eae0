#pragma once
// Headings and angles as a Flash run measures them: degrees from 0 to 360 (the trigonometry takes
// radians), and the horizontal direction a heading points in.
#include <cmath>

namespace kv {

// degrees x pi / 180, with pi and 1 / 180 in single precision, multiplied in that order.
inline float degreesToRadians(float degrees) {
    return degrees * 3.1415927f * 0.0055555557f;
}

// A horizontal direction in world metres.
struct Direction {
    float x = 0.0f;
    float y = 0.0f;
};

// The horizontal vector of a given length along a heading: heading 0 points toward +y, 90 toward
// -x, 180 toward -y, 270 toward +x. The y part is cos(heading) x length and carries the length's
// sign; the x part is what the length leaves of it, its sign taken from the heading alone.
inline Direction headingDirection(float heading, float length) {
    Direction direction;
    direction.y = std::cos(degreesToRadians(heading)) * length;
    direction.x = std::sqrt(length * length - direction.y * direction.y);
    if (heading < 180.0f) {
        direction.x = -direction.x;
    }
    return direction;
}

// An angle in degrees brought into 0 to 360, however far outside it lies; an angle inside is kept
// as it is (360 stays 360).
float wrapDegrees(float angle);

} // namespace kv
