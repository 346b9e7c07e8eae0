#include "render/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv::sandbox {

namespace {

using standin::Point3;

// A plane through the camera's eye or just ahead of it, in the camera's frame: the points with
// a * x + b * y + c * z >= d are on its kept side.
struct Plane {
    float a, b, c, d;
    float side(const Point3& p) const { return a * p.x + b * p.y + c * p.z - d; }
};

// The part of a polygon (in the camera's frame) on the kept side of a plane.
std::vector<Point3> clip(const std::vector<Point3>& polygon, const Plane& plane) {
    std::vector<Point3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point3& p = polygon[i];
        const Point3& q = polygon[(i + 1) % polygon.size()];
        const float sp = plane.side(p);
        const float sq = plane.side(q);
        if (sp >= 0.0f) {
            kept.push_back(p);
        }
        if ((sp >= 0.0f) != (sq >= 0.0f)) {
            const float t = sp / (sp - sq);
            kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t});
        }
    }
    return kept;
}

// The part of a polygon the camera sees, with a margin at the screen's edges: cut there, a
// polygon reaching far past the screen never gives corners thousands of screens away.
std::vector<Point3> clipToView(std::vector<Point3> polygon, const standin::FollowCamera& camera) {
    const float w = camera.halfWidth() * 1.05f;
    const float h = camera.halfHeight() * 1.05f;
    for (const Plane& plane :
         {Plane{0.0f, 0.0f, 1.0f, standin::FollowCamera::nearest}, Plane{-1.0f, 0.0f, w, 0.0f},
          Plane{1.0f, 0.0f, w, 0.0f}, Plane{0.0f, -1.0f, h, 0.0f}, Plane{0.0f, 1.0f, h, 0.0f}}) {
        if (polygon.size() < 3) {
            break;
        }
        polygon = clip(polygon, plane);
    }
    return polygon;
}

} // namespace

DepthRaster::DepthRaster(Image& image, const standin::FollowCamera& camera)
    : image_(image), camera_(camera),
      nearness_(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()),
                0.0f) {}

bool DepthRaster::facesCamera(const std::vector<Point3>& corners) const {
    if (corners.size() < 3) {
        return false;
    }
    const Point3& a = corners[0];
    const Point3& b = corners[1];
    const Point3& c = corners[2];
    const Point3 u{b.x - a.x, b.y - a.y, b.z - a.z};
    const Point3 v{c.x - a.x, c.y - a.y, c.z - a.z};
    const Point3 normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const Point3& eye = camera_.eye();
    return normal.x * (eye.x - a.x) + normal.y * (eye.y - a.y) + normal.z * (eye.z - a.z) > 0.0f;
}

void DepthRaster::polygon(const std::vector<Point3>& corners, Rgb colour) {
    std::vector<Point3> view;
    view.reserve(corners.size());
    for (const Point3& corner : corners) {
        view.push_back(camera_.toView(corner));
    }
    const std::vector<Point3> front = clipToView(std::move(view), camera_);
    if (front.size() < 3) {
        return;
    }
    std::vector<Corner> screen;
    screen.reserve(front.size());
    const auto w = static_cast<float>(image_.width());
    const auto h = static_cast<float>(image_.height());
    for (const Point3& p : front) {
        const standin::ScreenPoint s = camera_.toScreen(p);
        screen.push_back({s.x * w, s.y * h, 1.0f / p.z});
    }
    for (std::size_t i = 1; i + 1 < screen.size(); ++i) {
        triangle(screen[0], screen[i], screen[i + 1], colour);
    }
}

void DepthRaster::triangle(const Corner& a, const Corner& b, const Corner& c, Rgb colour) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0f || !std::isfinite(area)) {
        return;
    }
    const auto lowest = [](float p, float q, float r) { return std::min({p, q, r}); };
    const auto highest = [](float p, float q, float r) { return std::max({p, q, r}); };
    const int x0 = std::max(0, static_cast<int>(std::floor(lowest(a.x, b.x, c.x))));
    const int x1 =
        std::min(image_.width() - 1, static_cast<int>(std::ceil(highest(a.x, b.x, c.x))));
    const int y0 = std::max(0, static_cast<int>(std::floor(lowest(a.y, b.y, c.y))));
    const int y1 =
        std::min(image_.height() - 1, static_cast<int>(std::ceil(highest(a.y, b.y, c.y))));
    // Edge weights at a pixel's centre: all three of the area's sign inside the triangle.
    const auto edge = [](const Corner& p, const Corner& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float wa = edge(b, c, px, py) / area;
            const float wb = edge(c, a, px, py) / area;
            const float wc = 1.0f - wa - wb;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                continue;
            }
            const float nearness = wa * a.invZ + wb * b.invZ + wc * c.invZ;
            float& shown = nearness_[static_cast<std::size_t>(y * image_.width() + x)];
            if (nearness > shown) {
                shown = nearness;
                image_.set(x, y, colour);
            }
        }
    }
}

} // namespace kv::sandbox
