/*
 * Draws a run of time-scale samples as one labelled picture. A first pass over the samples finds
 * the top of the scale and the counts for the title; the Axes made from them then turn seconds and
 * scale into pixels for the strips, the grid and the curve. Each layer paints over the ones before
 * it, so the filled strips have to come first or they would hide the grid and the curve. With
 * fewer than two samples the picture holds only a message.
 */
#include "render/scale_plot.h"

#include "render/label.h"
#include "render/plot_palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kv::sandbox {

namespace {

constexpr Rgb paper = plotPaper;
constexpr Rgb ink = plotInk;
constexpr Rgb grid = plotGrid;
constexpr Rgb slowMotionBackground{222, 246, 250};
constexpr int stripHeight = 24; // the slow-motion strip along the top, the aiming one at the foot

// Text with a set number of decimals: 0.25 with 2 places and " s" gives "0.25 s". Anything past 47
// characters is cut off by snprintf.
std::string fixed(double value, int places, const char* unit = "") {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f%s", places, value, unit);
    return text;
}

// A step for the time axis that gives at most a dozen grid lines.
double secondsStep(double extent) {
    // The steps rise, so the first that fits is the finest: 7 s is 14 steps of 0.5, too many, but
    // 7 of 1.0.
    for (double step : {0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 60.0}) {
        if (extent / step <= 12.0) {
            return step;
        }
    }
    // Extents over 720 s, twelve steps of 60, end up here.
    return 120.0;
}

// Maps samples to pixels of the panel. Both seconds and topScale are divisors and must be above
// zero; drawTimeScalePlot keeps them at 0.001 and 1.0 or more.
struct Axes {
    ScalePanel p;
    double firstSecond, seconds, topScale;
    float x(double s) const {
        return static_cast<float>(p.left + (s - firstSecond) / seconds * p.width);
    }
    // The scale from 0 at the foot, above the aiming strip, to topScale under the slow-motion one.
    float y(double scale) const {
        // With the default panel the foot is at 896 and the head at 144, so 0.5 on a scale up to
        // 1.0 lands at 520.
        const double foot = p.top + p.height - stripHeight - 10;
        const double head = p.top + stripHeight + 10;
        return static_cast<float>(foot - scale / topScale * (foot - head));
    }
};

void drawStrips(Image& image, const Axes& a, const std::vector<ScaleSample>& samples) {
    const ScalePanel& p = a.p;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const int x0 = static_cast<int>(std::lround(a.x(samples[i].seconds)));
        // At least one pixel wide, so that a frame too short for the picture's resolution still
        // shows.
        const int x1 = std::max(x0 + 1, static_cast<int>(std::lround(a.x(samples[i + 1].seconds))));
        if (samples[i].slowMotion) {
            image.fillRect(x0, p.top, x1, p.top + p.height, slowMotionBackground);
            image.fillRect(x0, p.top, x1, p.top + stripHeight, slowMotionColour);
        }
        // Painted after the slow-motion band, which spans the panel's full height and would
        // otherwise cover this strip.
        if (samples[i].aiming) {
            image.fillRect(x0, p.top + p.height - stripHeight, x1, p.top + p.height, aimingColour);
        }
    }
}

void drawGrid(Image& image, const Axes& a) {
    const ScalePanel& p = a.p;
    for (int tenth = 0; tenth <= static_cast<int>(a.topScale * 10.0 + 0.5); ++tenth) {
        const float y = a.y(tenth / 10.0);
        image.line(static_cast<float>(p.left), y, static_cast<float>(p.left + p.width), y, grid,
                   1.0f);
        drawLabel(image, fixed(tenth / 10.0, 1), static_cast<float>(p.left - 50), y - 10.0f, 20.0f,
                  ink);
    }
    const double step = secondsStep(a.seconds);
    // Starts at the first multiple of the step inside the panel: from 3.2 s with a step of 0.5
    // that is 3.5 s. The small margin keeps a line at the very end that repeated adding has pushed
    // slightly past it.
    for (double s = std::ceil(a.firstSecond / step) * step; s <= a.firstSecond + a.seconds + 1e-9;
         s += step) {
        const float x = a.x(s);
        image.line(x, static_cast<float>(p.top), x, static_cast<float>(p.top + p.height), grid,
                   1.0f);
        drawLabel(image, fixed(s, step < 0.5 ? 2 : 1, " s"), x,
                  static_cast<float>(p.top + p.height + 6), 20.0f, ink, true);
    }
}

// The scale as the game held it: level from the frame it was set to the next frame, then a step.
void drawScale(Image& image, const Axes& a, const std::vector<ScaleSample>& samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const float x0 = a.x(samples[i].seconds);
        const float x1 = a.x(samples[i + 1].seconds);
        const float y0 = a.y(samples[i].timeScale);
        image.line(x0, y0, x1, y0, scaleLineColour, 3.0f);
        image.line(x1, y0, x1, a.y(samples[i + 1].timeScale), scaleLineColour, 3.0f);
    }
    // Starts at 1.0 as the count in drawTimeScalePlot does, so the dots agree with the number in
    // the title. A change without a call gets no dot, nor does a call that leaves the value as it
    // was.
    float before = 1.0f;
    for (const ScaleSample& s : samples) {
        if (s.calls > 0 && s.timeScale != before) {
            image.disc(a.x(s.seconds), a.y(s.timeScale), 5.0f, newValueColour);
        }
        before = s.timeScale;
    }
}

void frameAround(Image& image, const ScalePanel& p) {
    const auto l = static_cast<float>(p.left), t = static_cast<float>(p.top);
    const auto r = static_cast<float>(p.left + p.width), b = static_cast<float>(p.top + p.height);
    image.line(l, t, r, t, ink, 1.5f);
    image.line(r, t, r, b, ink, 1.5f);
    image.line(r, b, l, b, ink, 1.5f);
    image.line(l, b, l, t, ink, 1.5f);
    drawLabel(image, "time scale", l - 120.0f, t - 34.0f, 22.0f, ink);
}

// The entries sit at fixed distances, not measured from their labels: a longer label needs a
// larger step after it.
void drawLegend(Image& image, int top) {
    float x = 140.0f;
    const auto y = static_cast<float>(top);
    image.line(x, y + 9.0f, x + 40.0f, y + 9.0f, scaleLineColour, 3.0f);
    drawLabel(image, "the game's time scale", x + 50.0f, y - 3.0f, 22.0f, ink);
    x += 340.0f;
    image.disc(x + 20.0f, y + 9.0f, 5.0f, newValueColour);
    drawLabel(image, "set to a new value (one SET_TIME_SCALE)", x + 40.0f, y - 3.0f, 22.0f, ink);
    x += 520.0f;
    image.fillRect(static_cast<int>(x), top, static_cast<int>(x) + 40, top + 18, slowMotionColour);
    drawLabel(image, "slow motion on", x + 50.0f, y - 3.0f, 22.0f, ink);
    x += 260.0f;
    image.fillRect(static_cast<int>(x), top, static_cast<int>(x) + 40, top + 18, aimingColour);
    drawLabel(image, "the player aims", x + 50.0f, y - 3.0f, 22.0f, ink);
}

} // namespace

Image drawTimeScalePlot(const std::vector<ScaleSample>& samples) {
    Image image(scalePlotWidth, scalePlotHeight, paper);
    // Each stretch runs from one sample to the next, so a single sample has nothing to draw.
    if (samples.size() < 2) {
        drawLabel(image, "Too few frames to plot the time scale.", scalePlotWidth / 2.0f,
                  scalePlotHeight / 2.0f, 36.0f, ink, true);
        return image;
    }
    double topScale = 1.0;
    int calls = 0;
    int newValues = 0;
    float before = 1.0f;
    for (const ScaleSample& s : samples) {
        // Rounded up to a whole tenth, so that the top grid line is never below the curve: 1.25
        // gives 1.3.
        topScale = std::max(topScale, std::ceil(static_cast<double>(s.timeScale) * 10.0) / 10.0);
        calls += s.calls;
        newValues += s.calls > 0 && s.timeScale != before ? 1 : 0;
        before = s.timeScale;
    }
    const double first = samples.front().seconds;
    // Samples that all carry the same time would otherwise make Axes::x divide by zero.
    const double seconds = std::max(static_cast<double>(samples.back().seconds) - first, 0.001);
    const Axes axes{ScalePanel{}, first, seconds, topScale};
    char title[200];
    std::snprintf(title, sizeof title,
                  "Game time scale: %zu frames over %.2f s; %d calls of SET_TIME_SCALE, %d of them "
                  "to a new value",
                  samples.size(), seconds, calls, newValues);
    drawLabel(image, title, 40.0f, 16.0f, 30.0f, ink);
    drawStrips(image, axes, samples);
    drawGrid(image, axes);
    drawScale(image, axes, samples);
    frameAround(image, axes.p);
    drawLegend(image, 1010);
    return image;
}

} // namespace kv::sandbox
