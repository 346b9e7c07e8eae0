/*
 * Composes a frame's picture in layers: the backdrop or the world, then rings around the markers,
 * the rectangles and at last the texts. Recorded positions and rectangle sizes are fractions of
 * the screen and become pixels through the image's own width and height, so a frame can be drawn
 * at different sizes. A rectangle's position is its centre, while a text's is its top and its left
 * edge or middle.
 */
#include "render/screen.h"

#include "render/font.h"

#include <algorithm>
#include <cmath>

namespace kv::sandbox {

namespace {

// At a text scale of 1 the game's line is about a 24th of the screen's height.
constexpr float lineHeightPerScale = 1.0f / 24.0f;

// Squares this small (in pixels) are the debug probes' markers.
constexpr float markerLargest = 4.0f;

// Clamped before the cast, which would wrap: 300 becomes 255 here, not 44.
Rgb rgbOf(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const auto channel = [](std::int32_t value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    };
    return {channel(red), channel(green), channel(blue)};
}

// The result stays on the scale of 0 to 255, as the drawing calls below are given it.
float alphaOf(std::int32_t alpha) {
    return static_cast<float>(std::clamp(alpha, 0, 255));
}

void drawBackdrop(Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        image.fillRect(0, y, image.width(), y + 1, backdropAt(y, image.height()));
    }
}

// Judged in pixels of this picture, so the same record may be a marker at one size only: a width
// of 0.002 is 3.84 pixels at 1920 but 5.12 at 2560. Empty rectangles don't count.
bool isMarker(const standin::DrawnRect& rect, const Image& image) {
    const float w = rect.width * static_cast<float>(image.width());
    const float h = rect.height * static_cast<float>(image.height());
    return w > 0.0f && h > 0.0f && w <= markerLargest && h <= markerLargest;
}

// A thin ring around a marker, so that a two-pixel square can be found in the picture.
void drawMarkerRing(Image& image, const standin::DrawnRect& rect) {
    const float cx = rect.x * static_cast<float>(image.width());
    const float cy = rect.y * static_cast<float>(image.height());
    // The circle is about 44 pixels round, so 48 dots lie under a pixel apart and, being 1.2 wide,
    // close into a ring.
    for (int step = 0; step < 48; ++step) {
        const float angle = static_cast<float>(step) * 6.2831853f / 48.0f;
        image.disc(cx + 7.0f * std::cos(angle), cy + 7.0f * std::sin(angle), 0.6f,
                   rgbOf(rect.red, rect.green, rect.blue), alphaOf(rect.alpha));
    }
}

void drawRect(Image& image, const standin::DrawnRect& rect) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // The edges are rounded, not the size, so that rectangles sharing an edge meet there. A width
    // of 0.25 centred at 0.5 runs from 720 to 1200 on 1920 pixels.
    const int x0 = static_cast<int>(std::lround((rect.x - rect.width / 2.0f) * w));
    const int x1 = static_cast<int>(std::lround((rect.x + rect.width / 2.0f) * w));
    const int y0 = static_cast<int>(std::lround((rect.y - rect.height / 2.0f) * h));
    const int y1 = static_cast<int>(std::lround((rect.y + rect.height / 2.0f) * h));
    // A size that rounds to nothing still gets one pixel, so hairlines don't vanish.
    image.fillRect(x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1),
                   rgbOf(rect.red, rect.green, rect.blue), alphaOf(rect.alpha));
}

// Paints a mask at x, y, spread by `grow` pixels in every direction (0: as it is).
void paintMask(Image& image, const TextMask& mask, int left, int top, Rgb colour, float alpha,
               int grow) {
    // The loops reach `grow` pixels past the mask on each side to make room for the spread, so the
    // mask is also asked for points outside itself.
    for (int y = -grow; y < mask.height + grow; ++y) {
        for (int x = -grow; x < mask.width + grow; ++x) {
            float cover = mask.at(x, y);
            // Takes the strongest cover in the square around the pixel, 3 by 3 for a grow of 1,
            // which keeps the soft rims of the letters. Full cover can't be beaten, so the search
            // stops after that row.
            for (int dy = -grow; dy <= grow && cover < 1.0f; ++dy) {
                for (int dx = -grow; dx <= grow; ++dx) {
                    cover = std::max(cover, mask.at(x + dx, y + dy));
                }
            }
            if (cover > 0.0f) {
                image.blend(left + x, top + y, colour, alpha * cover);
            }
        }
    }
}

void drawText(Image& image, const standin::DrawnText& text) {
    if (text.text.empty() || text.scale <= 0.0f) {
        return;
    }
    const GameFont font = fonts().forGameFont(text.font);
    const TextMask mask =
        font.face->set(text.text, textLineHeight(text.scale, image.height()), font.widthFactor);
    const float x = text.x * static_cast<float>(image.width());
    // Centring needs the width of the finished mask, so the text is set before it is placed.
    const int left = static_cast<int>(std::lround(text.centred ? x - mask.width / 2.0f : x));
    const int top = static_cast<int>(std::lround(text.y * static_cast<float>(image.height())));
    // The shadow's distance is in pixels, unlike the position, and doesn't grow with the picture.
    if (text.shadowAlpha > 0 && text.shadowDistance > 0) {
        paintMask(image, mask, left + text.shadowDistance, top + text.shadowDistance,
                  rgbOf(text.shadowRed, text.shadowGreen, text.shadowBlue),
                  alphaOf(text.shadowAlpha), 0);
    }
    if (text.edgeAlpha > 0) {
        // A visible edge is one to three pixels wide, even if the record says 0. The spread mask
        // also fills the letters themselves, so the text's own colour has to be painted after it.
        paintMask(image, mask, left, top, rgbOf(text.edgeRed, text.edgeGreen, text.edgeBlue),
                  alphaOf(text.edgeAlpha), std::clamp(text.edgeSize, 1, 3));
    }
    paintMask(image, mask, left, top, rgbOf(text.red, text.green, text.blue), alphaOf(text.alpha),
              0);
}

} // namespace

// The grey runs from 120 to 170 down the upper half, with 12 more in blue, then drops to 100 and
// darkens towards 60. At row 270 of 1080 it is 145, 145, 157. A height of 0 is taken as 1 to avoid
// dividing by zero.
Rgb backdropAt(int y, int height) {
    const float t = static_cast<float>(y) / static_cast<float>(std::max(height, 1));
    if (t < 0.5f) {
        const auto v = static_cast<std::uint8_t>(std::lround(120.0f + 50.0f * (t / 0.5f)));
        return {v, v, static_cast<std::uint8_t>(v + 12)};
    }
    const auto v = static_cast<std::uint8_t>(std::lround(100.0f - 40.0f * ((t - 0.5f) / 0.5f)));
    return {v, v, v};
}

// A scale of 1 on a screen 1080 high gives 45 pixels.
float textLineHeight(float scale, int height) {
    return scale * lineHeightPerScale * static_cast<float>(height);
}

namespace {

void drawPluginDrawing(Image& image, const standin::FrameRecord& frame) {
    // The game shows a script's texts above its rectangles whatever the order of the calls (the
    // menu draws each row's label before the row's backing).
    // The markers' rings go first, so that no ring covers another marker's square.
    for (const standin::DrawnRect& rect : frame.rects) {
        if (isMarker(rect, image)) {
            drawMarkerRing(image, rect);
        }
    }
    for (const standin::DrawnRect& rect : frame.rects) {
        drawRect(image, rect);
    }
    for (const standin::DrawnText& text : frame.texts) {
        drawText(image, text);
    }
}

} // namespace

Image composeScreen(const standin::FrameRecord& frame, int width, int height) {
    Image image(width, height);
    drawBackdrop(image);
    drawPluginDrawing(image, frame);
    return image;
}

// No backdrop is needed here, as drawWorld starts with a sky that fills every row.
Image composeScreen(const standin::FrameRecord& frame, const WorldView& view, int width,
                    int height) {
    Image image(width, height);
    drawWorld(image, view);
    drawPluginDrawing(image, frame);
    return image;
}

} // namespace kv::sandbox
