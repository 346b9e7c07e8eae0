#pragma once
// Line probes through the game world, on which the surface tricks (ground.h, wall_run.h) rest.
#include "host/types.h"

#include <cstdint>

namespace kv {

// Casts one line probe from the start to the end point, ignoring the player ped. Gives the hit
// flag (non-zero for a hit) and the end point the game reports. With the debug HUD on, marks the
// requested end point red and the reported one yellow and counts the probe and its hit.
void castProbe(float startX, float startY, float startZ, float endX, float endY, float endZ,
               std::int32_t& hit, Vector3& endPoint);
// Draws a two-pixel square at a screen position, red to yellow by the green component; nothing on
// a screen that reports a width or height of 0.
void drawProbeMarker(float x, float y, std::int32_t green);

} // namespace kv
