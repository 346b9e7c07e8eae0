#pragma once
// The game's screen of one frame, composed from what the plug-in drew: its rectangles with their
// colour and alpha over the world as the game's camera saw it (or, for a frame alone, over a
// neutral backdrop), then its texts at their positions, scale, colour, outline and centring. Probe
// markers (the two-pixel squares of the debug probes) get a thin ring around them so that they can
// be found in the picture.
#include "render/image.h"
#include "render/world_view.h"
#include "standin/records.h"

namespace kv::sandbox {

inline constexpr int screenWidth = 1920;
inline constexpr int screenHeight = 1080;

// The backdrop's colour at a pixel of a picture of the given height: a grey sky lightening
// towards the horizon at mid-height, a darker grey ground below it.
Rgb backdropAt(int y, int height);

// Pixels of a text line per unit of text scale, on a screen of the given height.
float textLineHeight(float scale, int height);

// The plug-in's drawing over the backdrop.
Image composeScreen(const standin::FrameRecord& frame, int width = screenWidth,
                    int height = screenHeight);
// The plug-in's drawing over the world.
Image composeScreen(const standin::FrameRecord& frame, const WorldView& view,
                    int width = screenWidth, int height = screenHeight);

} // namespace kv::sandbox
