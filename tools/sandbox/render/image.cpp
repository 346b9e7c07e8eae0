/*
 * Keeps a picture as rows of RGB bytes and paints on it. The shapes work out how much of each
 * pixel they cover and hand that on as opacity to blend, which does the clipping and the mixing,
 * so they may reach over the edges of the picture.
 */
#include "render/image.h"

#include <algorithm>
#include <cmath>

namespace kv::sandbox {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height),
      bytes_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
    }
}

// Needs x and y inside the picture: the check in bytes_.at covers the buffer as a whole, not a
// single row.
Rgb Image::at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          3;
    return {bytes_.at(i), bytes_.at(i + 1), bytes_.at(i + 2)};
}

void Image::set(int x, int y, Rgb colour) {
    // Going through blend means that a pixel outside the picture is ignored here too.
    blend(x, y, colour, 255.0f);
}

void Image::blend(int x, int y, Rgb colour, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0.0f) {
        return;
    }
    const float a = std::min(alpha, 255.0f) / 255.0f;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          3;
    const auto mix = [a](std::uint8_t under, std::uint8_t over) {
        // The bytes are widened to int first, so over - under may be negative: 200 under 100 at a
        // = 0.5 gives 150. Rounding makes full opacity give exactly the new colour.
        return static_cast<std::uint8_t>(std::lround(under + (over - under) * a));
    };
    bytes_[i] = mix(bytes_[i], colour.r);
    bytes_[i + 1] = mix(bytes_[i + 1], colour.g);
    bytes_[i + 2] = mix(bytes_[i + 2], colour.b);
}

void Image::fillRect(int x0, int y0, int x1, int y1, Rgb colour, float alpha) {
    // Clipping before the loops spares the walk over pixels outside. A rectangle whose end is not
    // beyond its start paints nothing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            blend(x, y, colour, alpha);
        }
    }
}

void Image::disc(float cx, float cy, float radius, Rgb colour, float alpha) {
    const int x0 = static_cast<int>(std::floor(cx - radius));
    const int x1 = static_cast<int>(std::ceil(cx + radius));
    const int y0 = static_cast<int>(std::floor(cy - radius));
    const int y1 = static_cast<int>(std::ceil(cy + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Distances are taken from the middle of the pixel, hence the 0.5. With a radius of 8
            // the cover is 1 up to a distance of 7.5, one half at 8 and 0 from 8.5.
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            // A soft edge one pixel wide.
            const float cover =
                std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            blend(x, y, colour, alpha * cover);
        }
    }
}

void Image::line(float x0, float y0, float x1, float y1, Rgb colour, float thickness, float alpha) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    // Dots lie at most 0.75 pixels apart: a length of 3 gives 4 steps and so 5 dots. The minimum
    // of 1 keeps the division below valid when both ends are the same point.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.75f)));
    // Painted with a mask so that overlapping dots do not darken the line where they meet.
    const float radius = thickness / 2.0f;
    // The mask spans both ends plus the radius and a pixel for the soft edge. It may start at
    // negative coordinates, since blend clips when the mask is painted.
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - radius - 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - radius - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + radius + 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + radius + 1));
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    std::vector<float> cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        const float cx = x0 + (x1 - x0) * t;
        const float cy = y0 + (y1 - y0) * t;
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1);
             ++y) {
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1);
                 ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float dy = static_cast<float>(y) + 0.5f - cy;
                const float c =
                    std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                if (x >= left && x <= right && y >= top && y <= bottom) {
                    float& cell = cover[static_cast<std::size_t>((y - top) * w + (x - left))];
                    // The strongest cover wins instead of the sum, so each pixel is blended once,
                    // at the end, however many dots touch it.
                    cell = std::max(cell, c);
                }
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float c = cover[static_cast<std::size_t>(y * w + x)];
            if (c > 0.0f) {
                blend(left + x, top + y, colour, alpha * c);
            }
        }
    }
}

void Image::paste(const Image& other, int x0, int y0) {
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            blend(x0 + x, y0 + y, other.at(x, y), 255.0f);
        }
    }
}

Image Image::scaled(int width, int height) const {
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division rounds down, and as x < width the source column stays below width_.
            // From 4 columns to 2 it takes columns 0 and 2; from 2 to 4 it takes 0, 0, 1, 1.
            out.set(x, y, at(x * width_ / width, y * height_ / height));
        }
    }
    return out;
}

} // namespace kv::sandbox
