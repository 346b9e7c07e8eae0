/*
 * Sets up a camera once, in the constructor, as an eye point and three perpendicular unit axes,
 * then projects points with it. A world point goes through toView, which measures it along the
 * axes from the eye, then toScreen, which divides by depth; project joins the two and drops what
 * cannot be seen.
 */
#include "standin/camera.h"

#include <cmath>
#include <numbers>

namespace kv::standin {

namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

float dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

FollowCamera::FollowCamera(const Subject& subject, float yaw, float aspect)
    : subject_(subject), yaw_(yaw), halfWidth_(0.0f),
      halfHeight_(std::tan(radians(verticalFov / 2.0f))) {
    halfWidth_ = halfHeight_ * aspect;
    // The game's yaw turns anticlockwise seen from above, from north.
    const float s = std::sin(radians(yaw));
    const float c = std::cos(radians(yaw));
    const Point3 forward{-s, c, 0.0f};
    right_ = {c, s, 0.0f};
    const float down = radians(pitchDown);
    // Tilting forward and the vertical by the same angle keeps ahead_ and up_ perpendicular. At
    // yaw 0, ahead_ is about (0, 0.990, -0.139) and up_ about (0, 0.139, 0.990).
    ahead_ = {forward.x * std::cos(down), forward.y * std::cos(down), -std::sin(down)};
    up_ = {forward.x * std::sin(down), forward.y * std::sin(down), std::cos(down)};
    const Point3& p = subject.position;
    eye_ = {p.x - forward.x * distanceBehind + right_.x * shoulderOffset,
            p.y - forward.y * distanceBehind + right_.y * shoulderOffset, p.z + heightAbove};
}

Point3 FollowCamera::toView(const Point3& world) const {
    const Point3 d{world.x - eye_.x, world.y - eye_.y, world.z - eye_.z};
    return {dot(d, right_), dot(d, up_), dot(d, ahead_)};
}

ScreenPoint FollowCamera::toScreen(const Point3& view) const {
    return {0.5f + 0.5f * view.x / (view.z * halfWidth_),
            0.5f - 0.5f * view.y / (view.z * halfHeight_)};
}

std::optional<ScreenPoint> FollowCamera::project(const Point3& world) const {
    const Point3 view = toView(world);
    // Must come before toScreen: a depth of zero would divide by zero, and a negative one would
    // mirror points behind the camera onto the screen.
    if (view.z < nearest) {
        return std::nullopt;
    }
    const ScreenPoint screen = toScreen(view);
    if (screen.x < 0.0f || screen.x > 1.0f || screen.y < 0.0f || screen.y > 1.0f) {
        return std::nullopt;
    }
    return screen;
}

} // namespace kv::standin
