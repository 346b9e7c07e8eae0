#pragma once
// Points of the stand-in's world.

namespace kv::standin {

// A point or a velocity in the world (metres, metres per second): x east, y north, z up.
struct Point3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace kv::standin
