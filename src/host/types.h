#pragma once
// Value types of the game's script interface.
#include <cstdint>

namespace kv {

// Game handles are plain 32-bit integers.
using Player = std::int32_t;
using Ped = std::int32_t;
using Entity = std::int32_t;

// The game's 3-vector: three floats, each padded to 8 bytes (24 bytes in all), exactly as the
// natives read and write it through out-parameters and results.
struct Vector3 {
    float x = 0.0f;
    std::uint32_t padX = 0;
    float y = 0.0f;
    std::uint32_t padY = 0;
    float z = 0.0f;
    std::uint32_t padZ = 0;
};
static_assert(sizeof(Vector3) == 24, "Vector3 must match the game's padded layout");

} // namespace kv
