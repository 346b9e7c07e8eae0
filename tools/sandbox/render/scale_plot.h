#pragma once
// A picture of the game's time scale against time: the scale as the game held it frame by frame,
// a dot wherever the plug-in set it to a new value, and the stretches in which slow motion was on
// and the player aimed.
#include "render/image.h"
#include "timeline/scale_track.h"

#include <vector>

namespace kv::sandbox {

inline constexpr int scalePlotWidth = 1920;
inline constexpr int scalePlotHeight = 1080;

// The panel the scale is drawn in, in pixels, and its colours; tests find the drawing by them.
struct ScalePanel {
    int left = 140, top = 110, width = 1700, height = 820;
};
inline constexpr Rgb scaleLineColour{30, 70, 170};
inline constexpr Rgb newValueColour{220, 40, 40};
inline constexpr Rgb slowMotionColour{140, 228, 240};
inline constexpr Rgb aimingColour{245, 170, 60};

Image drawTimeScalePlot(const std::vector<ScaleSample>& samples);

} // namespace kv::sandbox
