#pragma once
// The game's third-person camera as the stand-in plays it: behind the player ped along the
// gameplay camera's yaw, a little above it and over its right shoulder, looking slightly down. It
// is aimed once at the start of each frame, so every point the plug-in projects in a frame and the
// sandbox's picture of that frame see the world through the same camera.
#include "standin/geometry.h"

#include <optional>

namespace kv::standin {

// Where the camera's subject, the player ped, stood when the camera was aimed.
struct Subject {
    Point3 position;      // a metre above the feet, as the game reports it
    float heading = 0.0f; // degrees: 0 north, 90 west
    float pitch = 0.0f;   // degrees: positive tilts the head back
};

// A point's place on the screen: fractions of its width and height from the top left corner.
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class FollowCamera {
  public:
    static constexpr float distanceBehind = 5.5f; // metres behind the ped's position
    static constexpr float heightAbove = 1.2f;    // metres above it
    static constexpr float shoulderOffset = 0.4f; // metres to its right
    static constexpr float pitchDown = 8.0f;      // degrees below the horizontal
    static constexpr float verticalFov = 50.0f;   // degrees from the top edge to the bottom
    static constexpr float nearest = 0.1f;        // metres: nearer points are not seen

    // Aimed from subject's position at yaw (degrees, the game's: 0 north, 90 west) on a screen of
    // the given width-to-height ratio.
    FollowCamera(const Subject& subject = {}, float yaw = 0.0f, float aspect = 16.0f / 9.0f);

    const Subject& subject() const { return subject_; }
    float yaw() const { return yaw_; }
    const Point3& eye() const { return eye_; }
    // The tangents of half the horizontal and half the vertical field of view.
    float halfWidth() const { return halfWidth_; }
    float halfHeight() const { return halfHeight_; }

    // A world point in the camera's frame: x to its right, y up on the screen, z straight ahead.
    Point3 toView(const Point3& world) const;
    // Where a point of the camera's frame with z > 0 lands on the screen (it may lie outside).
    ScreenPoint toScreen(const Point3& view) const;
    // Where a world point lands, when it lies ahead of the camera and on the screen.
    std::optional<ScreenPoint> project(const Point3& world) const;

  private:
    Subject subject_;
    float yaw_;
    float halfWidth_;  // tan of half the horizontal field of view
    float halfHeight_; // tan of half the vertical one
    Point3 eye_;
    Point3 right_, up_, ahead_;
};

} // namespace kv::standin
