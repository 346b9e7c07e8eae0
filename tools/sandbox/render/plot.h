#pragma once
// A picture of a Flash run: the path from above and from the side, coloured by speed, over the
// scene's ground, water and walls, with the wall-run, airborne and slow-motion stretches marked.
#include "render/image.h"
#include "standin/world.h"
#include "timeline/flash_track.h"

#include <vector>

namespace kv::sandbox {

inline constexpr int plotWidth = 1920;
inline constexpr int plotHeight = 1080;

// The colour of a speed on the plot's scale, from 0 (blue) through green and yellow to top (red).
Rgb speedColour(float speed, float top);

Image drawPlot(const std::vector<RunSample>& run, const standin::Scene& scene);

} // namespace kv::sandbox
