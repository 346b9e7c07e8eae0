#pragma once
// The surfaces of a Flash run, found with line probes through the game world: the ground ahead,
// water to run on, and walls to run up.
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

// First step of ground running: measures waterHeight (-1000 where the game reports no water) and
// groundHeight and holds the ped on a water surface the game reports this tick no more than 2 m
// below it (flashState becomes flashOnWater; elsewhere flashOnGround).
void sampleWaterAndGround();
// After the run's velocity is set: pulls the ped down onto ground less than 1.5 m below its feet
// just ahead, then sets the running animation's rate.
void followGround();

// Last step of ground running and of flight: turns the run up a wall that at least half of ten
// probes ahead find (flashState flashOnWall), pitching the ped toward the wall's face.
void runOnWall();

} // namespace kv
