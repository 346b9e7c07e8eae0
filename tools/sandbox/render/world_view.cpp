#include "render/world_view.h"

#include "render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kv::sandbox {

namespace {

using standin::Point3;

constexpr float landReach = 3000.0f; // metres of land drawn around the player
constexpr float tileSize = 10.0f;
constexpr float tileReach = 150.0f; // metres around the player with tiles
constexpr float tileLift = 0.01f;   // tiles lie just above the land, water above both
constexpr float panelSize = 2.0f;   // the panels of a box's faces, in metres
constexpr float waterLift = 0.03f;  // so that water level with its shore shows on it
constexpr float ambient = 0.55f;
constexpr Point3 sun{0.4f, -0.3f, 0.866f}; // from the south-east, high: a unit vector

Point3 plus(const Point3& a, const Point3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Point3 times(const Point3& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}

// A face of a box: its corners and the unit normal pointing out of the box.
struct Face {
    std::array<Point3, 4> corners;
    Point3 outward;
};

// The six faces of an axis-aligned box.
std::array<Face, 6> boxFaces(const Point3& low, const Point3& high) {
    const auto corner = [&](int x, int y, int z) {
        return Point3{x != 0 ? high.x : low.x, y != 0 ? high.y : low.y, z != 0 ? high.z : low.z};
    };
    std::array<Face, 6> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            Face& face = faces[static_cast<std::size_t>(axis * 2 + side)];
            for (int k = 0; k < 4; ++k) {
                // The two other axes walk round the face: (0,0), (1,0), (1,1), (0,1).
                const int a = k == 1 || k == 2 ? 1 : 0;
                const int b = k >= 2 ? 1 : 0;
                const std::array<int, 3> at = axis == 0   ? std::array{side, a, b}
                                              : axis == 1 ? std::array{a, side, b}
                                                          : std::array{a, b, side};
                face.corners[static_cast<std::size_t>(k)] = corner(at[0], at[1], at[2]);
            }
            const float sign = side != 0 ? 1.0f : -1.0f;
            face.outward = {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f,
                            axis == 2 ? sign : 0.0f};
        }
    }
    return faces;
}

Rgb lit(Rgb colour, const Point3& normal) {
    const float light =
        ambient +
        (1.0f - ambient) * std::max(0.0f, normal.x * sun.x + normal.y * sun.y + normal.z * sun.z);
    const auto channel = [light](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(c) * light));
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

// Corners in the order that makes their front side the one `outward` points to.
std::vector<Point3> facing(const std::array<Point3, 4>& corners, const Point3& outward) {
    std::vector<Point3> ordered(corners.begin(), corners.end());
    const Point3 u{ordered[1].x - ordered[0].x, ordered[1].y - ordered[0].y,
                   ordered[1].z - ordered[0].z};
    const Point3 v{ordered[2].x - ordered[0].x, ordered[2].y - ordered[0].y,
                   ordered[2].z - ordered[0].z};
    const Point3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    if (n.x * outward.x + n.y * outward.y + n.z * outward.z < 0.0f) {
        std::reverse(ordered.begin(), ordered.end());
    }
    return ordered;
}

// A face drawn only from its front side (the inside of a closed box is never seen).
void drawFace(DepthRaster& raster, const std::array<Point3, 4>& corners, const Point3& outward,
              Rgb colour) {
    const std::vector<Point3> ordered = facing(corners, outward);
    if (raster.facesCamera(ordered)) {
        raster.polygon(ordered, lit(colour, outward));
    }
}

void drawFlat(DepthRaster& raster, float x0, float y0, float x1, float y1, float z, Rgb colour) {
    raster.polygon({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}},
                   lit(colour, {0.0f, 0.0f, 1.0f}));
}

void drawSky(Image& image, const standin::FollowCamera& camera) {
    // The horizon: where a point far ahead at the eye's height lands.
    const float yaw = camera.yaw() * std::numbers::pi_v<float> / 180.0f;
    const Point3 far = plus(camera.eye(), {-std::sin(yaw) * 1.0e5f, std::cos(yaw) * 1.0e5f, 0.0f});
    const float horizon =
        camera.toScreen(camera.toView(far)).y * static_cast<float>(image.height());
    for (int y = 0; y < image.height(); ++y) {
        const float t =
            horizon > 0.0f ? std::clamp(static_cast<float>(y) / horizon, 0.0f, 1.0f) : 1.0f;
        const auto mix = [t](std::uint8_t top, std::uint8_t low) {
            return static_cast<std::uint8_t>(
                std::lround(static_cast<float>(top) + (static_cast<float>(low) - top) * t));
        };
        const Rgb colour{mix(surface::skyTop.r, surface::skyHorizon.r),
                         mix(surface::skyTop.g, surface::skyHorizon.g),
                         mix(surface::skyTop.b, surface::skyHorizon.b)};
        image.fillRect(0, y, image.width(), y + 1, colour);
    }
}

bool inBasin(const standin::Scene& scene, float x, float y) {
    return std::any_of(scene.basins.begin(), scene.basins.end(), [&](const standin::Basin& b) {
        return x > b.minX && x < b.maxX && y > b.minY && y < b.maxY;
    });
}

// The land: cells between the basins' edges, every cell outside the basins drawn, with every other
// ten-metre tile near the player a shade darker.
void drawLand(DepthRaster& raster, const standin::Scene& scene, const Point3& centre) {
    std::vector<float> xs{centre.x - landReach, centre.x + landReach};
    std::vector<float> ys{centre.y - landReach, centre.y + landReach};
    for (const standin::Basin& basin : scene.basins) {
        xs.insert(xs.end(), {basin.minX, basin.maxX});
        ys.insert(ys.end(), {basin.minY, basin.maxY});
    }
    const auto tidy = [](std::vector<float>& edges, float low, float high) {
        for (float& edge : edges) {
            edge = std::clamp(edge, low, high);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    };
    tidy(xs, centre.x - landReach, centre.x + landReach);
    tidy(ys, centre.y - landReach, centre.y + landReach);
    const float z = scene.groundZ;
    const float tileX0 = std::floor((centre.x - tileReach) / tileSize) * tileSize;
    const float tileY0 = std::floor((centre.y - tileReach) / tileSize) * tileSize;
    const int tiles = static_cast<int>(2.0f * tileReach / tileSize) + 1;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            if (inBasin(scene, (x0 + x1) / 2.0f, (y0 + y1) / 2.0f)) {
                continue;
            }
            drawFlat(raster, x0, y0, x1, y1, z, surface::land);
            for (int tx = 0; tx < tiles; ++tx) {
                for (int ty = 0; ty < tiles; ++ty) {
                    const float ax = tileX0 + static_cast<float>(tx) * tileSize;
                    const float ay = tileY0 + static_cast<float>(ty) * tileSize;
                    const auto parity = std::lround(ax / tileSize) + std::lround(ay / tileSize);
                    const float cx0 = std::max(ax, x0), cx1 = std::min(ax + tileSize, x1);
                    const float cy0 = std::max(ay, y0), cy1 = std::min(ay + tileSize, y1);
                    if (parity % 2 == 0 && cx0 < cx1 && cy0 < cy1) {
                        drawFlat(raster, cx0, cy0, cx1, cy1, z + tileLift, surface::landTile);
                    }
                }
            }
        }
    }
}

// A basin: its floor and its four sides, seen from inside.
void drawBasin(DepthRaster& raster, const standin::Basin& b, float groundZ) {
    drawFlat(raster, b.minX, b.minY, b.maxX, b.maxY, b.bottomZ, surface::basin);
    for (const Face& side : boxFaces({b.minX, b.minY, b.bottomZ}, {b.maxX, b.maxY, groundZ})) {
        if (side.outward.z == 0.0f) {
            drawFace(raster, side.corners, times(side.outward, -1.0f), surface::basin);
        }
    }
}

void drawWater(DepthRaster& raster, const standin::Scene& scene, const Point3& centre) {
    const auto sheet = [&](float x0, float y0, float x1, float y1, float level) {
        drawFlat(raster, x0, y0, x1, y1, level + waterLift, surface::water);
    };
    // The sea fills whatever lies below it: all the land when it stands above the land, else the
    // basins deeper than it.
    if (scene.waterZ >= scene.groundZ) {
        sheet(centre.x - landReach, centre.y - landReach, centre.x + landReach,
              centre.y + landReach, scene.waterZ);
    } else {
        for (const standin::Basin& b : scene.basins) {
            if (scene.waterZ > b.bottomZ) {
                sheet(b.minX, b.minY, b.maxX, b.maxY, scene.waterZ);
            }
        }
    }
    // A lake is hidden where the land or a box stands above it.
    for (const standin::Lake& lake : scene.lakes) {
        sheet(lake.minX, lake.minY, lake.maxX, lake.maxY, lake.surfaceZ);
    }
}

// A face of a box in two-metre panels of two shades, so that a wall shows its size and slant.
void drawPanelledFace(DepthRaster& raster, const Face& face) {
    const std::vector<Point3> ordered = facing(face.corners, face.outward);
    if (!raster.facesCamera(ordered)) {
        return;
    }
    const Point3& origin = face.corners[0];
    const Point3 u{face.corners[1].x - origin.x, face.corners[1].y - origin.y,
                   face.corners[1].z - origin.z};
    const Point3 v{face.corners[3].x - origin.x, face.corners[3].y - origin.y,
                   face.corners[3].z - origin.z};
    const float uLength = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    const float vLength = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const int across = std::max(1, static_cast<int>(std::ceil(uLength / panelSize)));
    const int up = std::max(1, static_cast<int>(std::ceil(vLength / panelSize)));
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < up; ++j) {
            const float u0 = static_cast<float>(i) / static_cast<float>(across);
            const float u1 = static_cast<float>(i + 1) / static_cast<float>(across);
            const float v0 = static_cast<float>(j) / static_cast<float>(up);
            const float v1 = static_cast<float>(j + 1) / static_cast<float>(up);
            const auto at = [&](float a, float b) {
                return plus(origin, plus(times(u, a), times(v, b)));
            };
            const std::array<Point3, 4> panel{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
            raster.polygon(facing(panel, face.outward),
                           lit((i + j) % 2 == 0 ? surface::box : surface::boxPanel, face.outward));
        }
    }
}

// One part of the figure: a box in the body's frame (x to its right, y ahead, z up, from its
// position a metre above the feet).
struct Part {
    Point3 low, high;
    Rgb colour;
};

constexpr std::array<Part, 7> figure{{
    {{-0.17f, -0.08f, -1.0f}, {-0.03f, 0.08f, -0.12f}, surface::trousers},
    {{0.03f, -0.08f, -1.0f}, {0.17f, 0.08f, -0.12f}, surface::trousers},
    {{-0.21f, -0.11f, -0.12f}, {0.21f, 0.11f, 0.5f}, surface::shirt},
    {{-0.29f, -0.06f, -0.1f}, {-0.21f, 0.06f, 0.45f}, surface::shirt},
    {{0.21f, -0.06f, -0.1f}, {0.29f, 0.06f, 0.45f}, surface::shirt},
    {{-0.1f, -0.1f, 0.52f}, {0.1f, 0.12f, 0.78f}, surface::skin},
    {{-0.105f, -0.11f, 0.7f}, {0.105f, 0.02f, 0.81f}, surface::hair}, // hair: the back of the head
}};

// The player: the body pitched about its right-hand axis, then turned to its heading.
void drawFigure(DepthRaster& raster, const standin::Subject& subject) {
    const float degrees = std::numbers::pi_v<float> / 180.0f;
    const float h = subject.heading * degrees;
    const float p = subject.pitch * degrees;
    const Point3 right{std::cos(h), std::sin(h), 0.0f};
    const Point3 ahead{-std::sin(h), std::cos(h), 0.0f};
    const auto turn = [&](const Point3& local) {
        const float f = local.y * std::cos(p) - local.z * std::sin(p);
        const float u = local.y * std::sin(p) + local.z * std::cos(p);
        return plus(plus(times(right, local.x), times(ahead, f)), {0.0f, 0.0f, u});
    };
    for (const Part& part : figure) {
        for (const Face& face : boxFaces(part.low, part.high)) {
            std::array<Point3, 4> corners;
            for (std::size_t k = 0; k < 4; ++k) {
                corners[k] = plus(subject.position, turn(face.corners[k]));
            }
            drawFace(raster, corners, turn(face.outward), part.colour);
        }
    }
}

} // namespace

WorldView viewOf(const standin::World& world) {
    return {world.scene, world.camera};
}

void drawWorld(Image& image, const WorldView& view) {
    drawSky(image, view.camera);
    DepthRaster raster(image, view.camera);
    const Point3& centre = view.camera.subject().position;
    drawLand(raster, view.scene, centre);
    for (const standin::Basin& basin : view.scene.basins) {
        drawBasin(raster, basin, view.scene.groundZ);
    }
    drawWater(raster, view.scene, centre);
    for (const standin::Box& box : view.scene.boxes) {
        for (const Face& face :
             boxFaces({box.minX, box.minY, box.minZ}, {box.maxX, box.maxY, box.maxZ})) {
            drawPanelledFace(raster, face);
        }
    }
    drawFigure(raster, view.camera.subject());
}

} // namespace kv::sandbox
