/*
 * Draws a recorded run as one picture: a map from above, a height profile along the path, and a
 * legend. drawPlot finds the top speed once and passes it to all three, so that a colour means the
 * same speed everywhere. Both views fit a Mapping to their data, paint the ground, then the grid
 * or walls, and leave the path to drawPath, which gets its pixel positions from a function of the
 * sample index. The views read the first sample, so an empty run has to be dealt with before them.
 */
#include "render/plot.h"

#include "render/label.h"
#include "render/plot_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace kv::sandbox {

namespace {

constexpr Rgb paper = plotPaper;
constexpr Rgb ink = plotInk;
constexpr Rgb grid = plotGrid;
constexpr Rgb land{200, 192, 168};
constexpr Rgb lowLand{172, 160, 136};
constexpr Rgb waterColour{96, 146, 214};
constexpr Rgb wallFill{96, 96, 104};
constexpr Rgb sky{232, 238, 246};
constexpr Rgb slowBand{140, 228, 240};
constexpr Rgb wallRunMark{226, 54, 196};
constexpr Rgb airborneMark{255, 255, 255};

// The flashState value that counts as a wall run, both for the marks on the path and for the frame
// count in the title.
constexpr int wallState = 2;
// Above everything in a scene: the floor below it is the top of whatever stands there.
constexpr float highest = 100000.0f;
constexpr int airborneState = 3;

struct Panel {
    int left, top, width, height;
};

// World (or distance-height) coordinates to pixels of a panel.
struct Mapping {
    Panel panel;
    float minU, minV, scaleU, scaleV;
    float x(float u) const { return static_cast<float>(panel.left) + (u - minU) * scaleU; }
    // Heights grow upwards but pixel rows grow downwards, so minV falls on the bottom edge of the
    // panel: row 950 for a top of 110 and a height of 840.
    float y(float v) const {
        return static_cast<float>(panel.top + panel.height) - (v - minV) * scaleV;
    }
};

std::string metres(float value) {
    char text[32];
    // Rounded to centimetres, and never "-0".
    const float rounded = std::round(value * 100.0f) / 100.0f;
    // %g drops trailing zeros, so 2.504 reads "2.5 m". A small negative value such as -0.001
    // rounds to -0, which equals 0 and is replaced by it.
    std::snprintf(text, sizeof text, "%g m", static_cast<double>(rounded == 0.0f ? 0.0f : rounded));
    return text;
}

// A step for grid lines that gives a handful of them over the extent.
float gridStep(float extent) {
    for (float step : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f}) {
        if (extent / step <= 8.0f) {
            return step;
        }
    }
    return 1000.0f;
}

void drawGrid(Image& image, const Mapping& m, float maxU, float maxV) {
    const float stepU = gridStep(maxU - m.minU);
    // Starts at the first multiple of the step inside the range: a minimum of -3.2 with a step of
    // 2 starts at -2.
    for (float u = std::ceil(m.minU / stepU) * stepU; u <= maxU; u += stepU) {
        const float x = m.x(u);
        image.line(x, static_cast<float>(m.panel.top), x,
                   static_cast<float>(m.panel.top + m.panel.height), grid, 1.0f);
        drawLabel(image, metres(u), x, static_cast<float>(m.panel.top + m.panel.height + 4), 18.0f,
                  ink, true);
    }
    const float stepV = gridStep(maxV - m.minV);
    for (float v = std::ceil(m.minV / stepV) * stepV; v <= maxV; v += stepV) {
        const float y = m.y(v);
        image.line(static_cast<float>(m.panel.left), y,
                   static_cast<float>(m.panel.left + m.panel.width), y, grid, 1.0f);
        // Raised by half the line height, so that the text is level with its grid line.
        drawLabel(image, metres(v), static_cast<float>(m.panel.left - 70), y - 9.0f, 18.0f, ink);
    }
}

void frameAround(Image& image, const Panel& p, const std::string& title) {
    const auto l = static_cast<float>(p.left), t = static_cast<float>(p.top);
    const auto r = static_cast<float>(p.left + p.width), b = static_cast<float>(p.top + p.height);
    image.line(l, t, r, t, ink, 1.5f);
    image.line(r, t, r, b, ink, 1.5f);
    image.line(r, b, l, b, ink, 1.5f);
    image.line(l, b, l, t, ink, 1.5f);
    drawLabel(image, title, l, t - 34.0f, 26.0f, ink);
}

// Marks behind the path: slow motion as a wide pale band, wall running as a magenta halo,
// airborne stretches as a dashed white halo. Then the path itself, coloured by speed.
template <class ToPixel>
void drawPath(Image& image, const std::vector<RunSample>& run, ToPixel toPixel, float topSpeed) {
    float dashLength = 0.0f;
    // The passes are the outer loop so that each kind of mark is finished along the whole path
    // before the next goes on top. The widths shrink from 26 to 6 pixels, which leaves the earlier
    // marks showing at the sides.
    for (std::size_t pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 0; i + 1 < run.size(); ++i) {
            const auto [x0, y0] = toPixel(i);
            const auto [x1, y1] = toPixel(i + 1);
            // A segment takes its state and speed from the sample at its end; the slow motion band
            // needs both ends to be slow.
            const RunSample& s = run[i + 1];
            if (pass == 0 && s.slowMotion && run[i].slowMotion) {
                image.line(x0, y0, x1, y1, slowBand, 26.0f);
            } else if (pass == 1 && s.flashState == wallState) {
                image.line(x0, y0, x1, y1, wallRunMark, 16.0f);
            } else if (pass == 2 && s.flashState == airborneState) {
                // Counts pixels along airborne segments only and runs on from one stretch to the
                // next. Each segment is drawn or left out whole: a total of 25 falls in an even
                // ten and is drawn, 35 is left as a gap.
                dashLength += std::hypot(x1 - x0, y1 - y0);
                if (static_cast<int>(dashLength / 10.0f) % 2 == 0) {
                    image.line(x0, y0, x1, y1, airborneMark, 14.0f);
                }
            } else if (pass == 3) {
                image.line(x0, y0, x1, y1, speedColour(s.speed, topSpeed), 6.0f);
            }
        }
    }
    // A run of one sample has no segments, but still gets its two dots, with the end dot on top.
    if (!run.empty()) {
        const auto [sx, sy] = toPixel(0);
        const auto [ex, ey] = toPixel(run.size() - 1);
        image.disc(sx, sy, 8.0f, {40, 170, 60});
        image.disc(ex, ey, 8.0f, ink);
    }
}

// Distance on the map alone, ignoring height, and 0 inside the box. For a box from 0 to 2 on both
// axes, the point (5, 6) is 3 and 4 away, which makes 5.
float distanceToBox(const standin::Box& box, float x, float y) {
    const float dx = std::max({box.minX - x, 0.0f, x - box.maxX});
    const float dy = std::max({box.minY - y, 0.0f, y - box.maxY});
    return std::hypot(dx, dy);
}

void drawTopView(Image& image, const Panel& p, const std::vector<RunSample>& run,
                 const standin::Scene& scene, float topSpeed) {
    float minX = run.front().position.x, maxX = minX;
    float minY = run.front().position.y, maxY = minY;
    for (const RunSample& s : run) {
        minX = std::min(minX, s.position.x);
        maxX = std::max(maxX, s.position.x);
        minY = std::min(minY, s.position.y);
        maxY = std::max(maxY, s.position.y);
    }
    // At least 5 on each side, so that the extents stay above zero, and the scale finite, even
    // when the runner never moved.
    const float pad = std::max(5.0f, 0.08f * std::max(maxX - minX, maxY - minY));
    minX -= pad, maxX += pad, minY -= pad, maxY += pad;
    // The smaller scale lets both axes fit. Extents of 116 by 56 in a panel of 760 by 840 give
    // about 6.55 pixels a metre, and the spare 72 metres of height are split into 36 above and 36
    // below.
    const float scale = std::min(static_cast<float>(p.width) / (maxX - minX),
                                 static_cast<float>(p.height) / (maxY - minY));
    // Equal scales; the spare room on one axis is shared out on both sides.
    const float spareX = static_cast<float>(p.width) / scale - (maxX - minX);
    const float spareY = static_cast<float>(p.height) / scale - (maxY - minY);
    minX -= spareX / 2, maxX += spareX / 2, minY -= spareY / 2, maxY += spareY / 2;
    const Mapping m{p, minX, minY, scale, scale};

    // The ground pixel by pixel: walls, water (the sea level and lakes), low land, land.
    for (int py = p.top; py < p.top + p.height; ++py) {
        for (int px = p.left; px < p.left + p.width; ++px) {
            // The inverse of Mapping, taken at the middle of the pixel.
            const float x =
                m.minU + (static_cast<float>(px) + 0.5f - static_cast<float>(p.left)) / scale;
            const float y = m.minV + (static_cast<float>(p.top + p.height - py) - 0.5f) / scale;
            const float floor = scene.floorBelow(x, y, highest);
            Rgb colour = land;
            // The order decides what shows: something standing in water is painted as a wall, and
            // a bed under water as water. The centimetre of tolerance keeps small rounding
            // differences from turning plain ground into walls or low land.
            if (floor > scene.groundZ + 0.01f) {
                colour = wallFill;
            } else if (scene.waterAt(x, y, highest)) {
                colour = waterColour;
            } else if (floor < scene.groundZ - 0.01f) {
                colour = lowLand;
            }
            image.set(px, py, colour);
        }
    }
    // The ground pixels overwrite what was there, so the grid, labels and path have to come after
    // them.
    drawGrid(image, m, maxX, maxY);
    for (const standin::Box& box : scene.boxes) {
        if (box.maxX < minX || box.minX > maxX || box.maxY < minY || box.minY > maxY) {
            continue;
        }
        // A box may be only partly in view with its middle outside; the clamp keeps the label's
        // anchor within the panel.
        const float cx = std::clamp(m.x((box.minX + box.maxX) / 2), static_cast<float>(p.left),
                                    static_cast<float>(p.left + p.width - 60));
        const float cy = std::clamp(m.y((box.minY + box.maxY) / 2), static_cast<float>(p.top),
                                    static_cast<float>(p.top + p.height - 20));
        drawLabel(image, metres(box.maxZ - box.minZ) + " high", cx + 8.0f, cy, 18.0f, ink);
    }
    drawPath(
        image, run,
        [&](std::size_t i) {
            return std::pair{m.x(run[i].position.x), m.y(run[i].position.y)};
        },
        topSpeed);
    frameAround(image, p, "From above (north is up)");
}

void drawSideView(Image& image, const Panel& p, const std::vector<RunSample>& run,
                  const standin::Scene& scene, float topSpeed) {
    std::vector<float> along(run.size(), 0.0f);
    std::vector<float> floor(run.size(), 0.0f);
    float minZ = run.front().position.z, maxZ = minZ;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const standin::Point3& at = run[i].position;
        if (i > 0) {
            const standin::Point3& before = run[i - 1].position;
            // Only horizontal distance counts, so a straight climb shows as a vertical line.
            along[i] = along[i - 1] + std::hypot(at.x - before.x, at.y - before.y);
        }
        // Asked from the runner's own height, unlike in the view from above, so this is the floor
        // below the runner and not the top of something overhead.
        floor[i] = scene.floorBelow(at.x, at.y, at.z);
        minZ = std::min({minZ, at.z, floor[i]});
        maxZ = std::max({maxZ, at.z});
    }
    std::vector<std::pair<const standin::Box*, std::pair<float, float>>> walls;
    for (const standin::Box& box : scene.boxes) {
        // -1 stands for "not reached yet", which works because distances along the path start at 0
        // and never shrink.
        float first = -1.0f, last = -1.0f;
        for (std::size_t i = 0; i < run.size(); ++i) {
            // A box counts as a wall of this view when the path comes within a metre of it. Its
            // span runs from the first such sample to the last, including any stretch in between
            // where the path was further away.
            if (distanceToBox(box, run[i].position.x, run[i].position.y) < 1.0f) {
                first = first < 0.0f ? along[i] : first;
                last = along[i];
            }
        }
        if (first >= 0.0f) {
            walls.push_back({&box, {first, last}});
            // The height range grows to take in the whole wall, so this must happen before the
            // mapping is made.
            maxZ = std::max(maxZ, box.maxZ);
            minZ = std::min(minZ, box.minZ);
        }
    }
    for (const RunSample& s : run) {
        if (const std::optional<float> water =
                scene.waterAt(s.position.x, s.position.y, s.position.z)) {
            maxZ = std::max(maxZ, *water);
        }
    }
    minZ -= 2.0f;
    maxZ += 3.0f;
    // The minimum of 1 avoids a division by zero for a run on the spot. The extra 4 percent is
    // shared by both ends: 100 metres become 104, shown from -2 to 102.
    const float length = std::max(along.back(), 1.0f) * 1.04f;
    // The two axes have scales of their own, so slopes are not drawn true to shape.
    const Mapping m{p, -length * 0.02f, minZ, static_cast<float>(p.width) / length,
                    static_cast<float>(p.height) / (maxZ - minZ)};
    image.fillRect(p.left, p.top, p.left + p.width, p.top + p.height, sky);
    drawGrid(image, m, m.minU + length, maxZ);
    const auto bottom = static_cast<float>(p.top + p.height);
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const int x0 = static_cast<int>(std::lround(m.x(along[i])));
        // At least one pixel wide, as fillRect leaves out x1 and would paint nothing for samples
        // that share a column.
        const int x1 = std::max(x0 + 1, static_cast<int>(std::lround(m.x(along[i + 1]))));
        const float top = std::max(floor[i], floor[i + 1]);
        const standin::Point3& at = run[i].position;
        // Water fills from its surface down to the floor. Where the floor is higher, the rectangle
        // is upside down and fillRect paints nothing.
        if (const std::optional<float> water = scene.waterAt(at.x, at.y, at.z)) {
            image.fillRect(x0, static_cast<int>(m.y(*water)), x1, static_cast<int>(m.y(top)),
                           waterColour);
        }
        image.fillRect(x0, static_cast<int>(m.y(top)), x1, static_cast<int>(bottom), land);
    }
    for (const auto& [box, span] : walls) {
        const int x0 = static_cast<int>(std::lround(m.x(span.first))) - 3;
        // A wall touched at a single point would be 6 pixels wide; it is widened to 8.
        const int x1 = std::max(static_cast<int>(std::lround(m.x(span.second))) + 3, x0 + 8);
        image.fillRect(x0, static_cast<int>(m.y(box->maxZ)), x1, static_cast<int>(m.y(box->minZ)),
                       wallFill);
        drawLabel(image, "wall", static_cast<float>(x1 + 6), m.y(box->maxZ), 18.0f, ink);
    }
    drawPath(
        image, run,
        [&](std::size_t i) {
            return std::pair{m.x(along[i]), m.y(run[i].position.z)};
        },
        topSpeed);
    frameAround(image, p, "From the side (height along the path)");
}

void drawLegend(Image& image, float topSpeed, int top) {
    float x = 110.0f;
    const auto y = static_cast<float>(top);
    drawLabel(image, "speed", x, y - 4.0f, 22.0f, ink);
    x += 80.0f;
    for (int i = 0; i < 300; ++i) {
        // Dividing by 299 makes the last of the 300 columns exactly the top speed.
        const float speed = topSpeed * static_cast<float>(i) / 299.0f;
        image.fillRect(static_cast<int>(x) + i, top, static_cast<int>(x) + i + 1, top + 18,
                       speedColour(speed, topSpeed));
    }
    drawLabel(image, "0", x, y + 22.0f, 18.0f, ink, true);
    char text[48];
    std::snprintf(text, sizeof text, "%.1f m/s", static_cast<double>(topSpeed));
    drawLabel(image, text, x + 300.0f, y + 22.0f, 18.0f, ink, true);
    x += 380.0f;
    const std::array<std::pair<Rgb, const char*>, 3> swatches{
        {{slowBand, "slow motion on"}, {wallRunMark, "wall run"}, {airborneMark, "airborne"}}};
    for (const auto& [colour, name] : swatches) {
        image.fillRect(static_cast<int>(x), top, static_cast<int>(x) + 40, top + 18, colour);
        image.line(x, y, x + 40.0f, y, ink, 1.0f);
        image.line(x, y + 18.0f, x + 40.0f, y + 18.0f, ink, 1.0f);
        drawLabel(image, name, x + 50.0f, y - 3.0f, 22.0f, ink);
        x += 240.0f;
    }
    image.disc(x + 10.0f, y + 9.0f, 8.0f, {40, 170, 60});
    drawLabel(image, "start", x + 26.0f, y - 3.0f, 22.0f, ink);
    image.disc(x + 130.0f, y + 9.0f, 8.0f, ink);
    drawLabel(image, "end", x + 146.0f, y - 3.0f, 22.0f, ink);
    image.fillRect(static_cast<int>(x) + 220, top, static_cast<int>(x) + 260, top + 18, wallFill);
    drawLabel(image, "walls", x + 270.0f, y - 3.0f, 22.0f, ink);
    image.fillRect(static_cast<int>(x) + 360, top, static_cast<int>(x) + 400, top + 18,
                   waterColour);
    drawLabel(image, "water", x + 410.0f, y - 3.0f, 22.0f, ink);
}

} // namespace

Rgb speedColour(float speed, float top) {
    constexpr std::array<Rgb, 4> stops{
        {{40, 80, 210}, {30, 190, 110}, {240, 210, 30}, {220, 40, 40}}};
    // Maps the speed to 0 to 3, one unit for each gap between stops. Half the top speed gives 1.5,
    // halfway from the second stop to the third: {135, 200, 70}. A top of 0 gives the first
    // colour.
    const float t = std::clamp(top > 0.0f ? speed / top : 0.0f, 0.0f, 1.0f) * 3.0f;
    // At full speed t is 3; the cap at 2 keeps i + 1 within the stops, and f becomes 1, which
    // gives the last colour.
    const auto i = std::min(static_cast<std::size_t>(t), std::size_t{2});
    const float f = t - static_cast<float>(i);
    const auto mix = [f](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * f));
    };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g),
            mix(stops[i].b, stops[i + 1].b)};
}

Image drawPlot(const std::vector<RunSample>& run, const standin::Scene& scene) {
    Image image(plotWidth, plotHeight, paper);
    if (run.empty()) {
        drawLabel(image, "Flash mode was not on: there is no run to plot.", plotWidth / 2.0f,
                  plotHeight / 2.0f, 36.0f, ink, true);
        return image;
    }
    // Starting at 1 keeps the speed scale above zero for a run that never moves.
    float topSpeed = 1.0f;
    int wallFrames = 0, airborneFrames = 0, slowFrames = 0;
    for (const RunSample& s : run) {
        topSpeed = std::max(topSpeed, s.speed);
        wallFrames += s.flashState == wallState ? 1 : 0;
        airborneFrames += s.flashState == airborneState ? 1 : 0;
        slowFrames += s.slowMotion ? 1 : 0;
    }
    char title[200];
    std::snprintf(title, sizeof title,
                  "Flash run: %zu frames over %.1f s of game time, top speed %.1f m/s; %d frames "
                  "on a wall, %d airborne, %d in slow motion",
                  run.size(), static_cast<double>(run.back().seconds - run.front().seconds),
                  static_cast<double>(topSpeed), wallFrames, airborneFrames, slowFrames);
    drawLabel(image, title, 40.0f, 16.0f, 30.0f, ink);
    drawTopView(image, {110, 110, 760, 840}, run, scene, topSpeed);
    drawSideView(image, {1000, 110, 880, 840}, run, scene, topSpeed);
    // The panels end at row 950, which leaves room for the distance labels above the legend.
    drawLegend(image, topSpeed, 1010);
    return image;
}

} // namespace kv::sandbox
