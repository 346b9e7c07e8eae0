#pragma once
// The stand-in's world as the game's camera sees it, under the plug-in's drawing: the sky down to
// the horizon, the land with ten-metre tiles around the player, the basins, the sea and the lakes,
// the boxes, and the player as a simple figure at its position, heading and pitch. Each surface is
// one flat colour, lit by one fixed sun; the camera is the stand-in's follow camera of the frame,
// the one its _WORLD3D_TO_SCREEN2D projects through, so a probe's marker lands on the surface the
// probe reached.
#include "render/image.h"
#include "standin/world.h"

namespace kv::sandbox {

struct WorldView {
    standin::Scene scene;
    standin::FollowCamera camera;
};

// The world as the frame the host ran last was seen.
WorldView viewOf(const standin::World& world);

// The colours of the surfaces before the sun lights them.
namespace surface {
inline constexpr Rgb land{128, 160, 100};
inline constexpr Rgb landTile{112, 144, 88};
inline constexpr Rgb basin{150, 128, 96};
inline constexpr Rgb water{48, 112, 180};
inline constexpr Rgb box{196, 192, 182};
inline constexpr Rgb boxPanel{176, 172, 164}; // every other two-metre panel of a box's face
inline constexpr Rgb shirt{214, 52, 40};
inline constexpr Rgb trousers{40, 52, 96};
inline constexpr Rgb skin{232, 186, 144};
inline constexpr Rgb hair{70, 48, 32};
inline constexpr Rgb skyTop{96, 150, 212};
inline constexpr Rgb skyHorizon{206, 222, 236};
} // namespace surface

void drawWorld(Image& image, const WorldView& view);

} // namespace kv::sandbox
