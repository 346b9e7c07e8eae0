#pragma once
// Flat-coloured polygons of the world drawn onto a picture through the follow camera, nearest
// surface in front: each polygon is cut to what the camera sees (ahead of it, with a margin around
// the screen), projected with the camera's own projection and filled pixel by pixel against a
// depth buffer.
#include "render/image.h"
#include "standin/camera.h"

#include <vector>

namespace kv::sandbox {

class DepthRaster {
  public:
    DepthRaster(Image& image, const standin::FollowCamera& camera);

    // A flat convex polygon, its corners in order around it (either way round).
    void polygon(const std::vector<standin::Point3>& corners, Rgb colour);
    // Whether the polygon's front side, the one its corners run anticlockwise around, faces the
    // camera.
    bool facesCamera(const std::vector<standin::Point3>& corners) const;

  private:
    struct Corner {
        float x, y; // pixels
        float invZ; // 1 / distance along the view, linear across the screen
    };
    void triangle(const Corner& a, const Corner& b, const Corner& c, Rgb colour);

    Image& image_;
    const standin::FollowCamera& camera_;
    std::vector<float> nearness_; // 1 / distance of what each pixel shows; 0 where nothing
};

} // namespace kv::sandbox
