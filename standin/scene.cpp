// The scene line probes hit, the frame step that moves the player ped through it, and the camera
// aimed behind the ped.
#include "standin/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv::standin {

namespace {

constexpr float far = 1.0e6f;
constexpr float feetBelowPosition = 1.0f; // the ped's position is a metre above its feet
constexpr float headAbovePosition = 0.8f;
constexpr float stepUp = 0.5f; // a box top this far above the feet is stepped onto
constexpr float gravity = 9.81f;
constexpr float braking = 10.0f; // m/s^2 of a ped left to itself on the floor

// The part [tMin, tMax] of a segment inside a box, and the axis whose face it entered by (-1 when
// it starts inside).
struct Span {
    float tMin = 0.0f;
    float tMax = 1.0f;
    int axis = -1;
};

// Narrows the span to where start + t * delta lies in [low, high] on one axis. A segment running
// along the axis's top face (start exactly at high) does not enter.
bool clipAxis(float start, float delta, float low, float high, int axis, Span& span) {
    if (delta == 0.0f) {
        return start >= low && start < high;
    }
    float t0 = (low - start) / delta;
    float t1 = (high - start) / delta;
    if (t0 > t1) {
        std::swap(t0, t1);
    }
    if (t0 > span.tMin) {
        span.tMin = t0;
        span.axis = axis;
    }
    span.tMax = std::min(span.tMax, t1);
    return span.tMin <= span.tMax;
}

float component(const Point3& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

bool clipBox(const Point3& a, const Point3& b, const Box& box, Span& span) {
    return clipAxis(a.x, b.x - a.x, box.minX, box.maxX, 0, span) &&
           clipAxis(a.y, b.y - a.y, box.minY, box.maxY, 1, span) &&
           clipAxis(a.z, b.z - a.z, box.minZ, box.maxZ, 2, span);
}

// Where the segment from a to b enters the land: below groundZ and outside every basin. The axis
// is 2 when it enters through the land's surface.
std::optional<Span> landEntry(const Point3& a, const Point3& b, const Scene& scene) {
    Span below;
    if (!clipAxis(a.z, b.z - a.z, -far, scene.groundZ, 2, below)) {
        return std::nullopt;
    }
    Span entry = below;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Basin& basin : scene.basins) {
            Span over;
            if (clipAxis(a.x, b.x - a.x, basin.minX, basin.maxX, 0, over) &&
                clipAxis(a.y, b.y - a.y, basin.minY, basin.maxY, 1, over) &&
                over.tMin <= entry.tMin && entry.tMin <= over.tMax) {
                entry.tMin = over.tMax + 1.0e-6f; // just past the basin's edge, through its side
                entry.axis = -1;
                moved = true;
            }
        }
    }
    if (entry.tMin > below.tMax) {
        return std::nullopt;
    }
    return entry;
}

// The coordinate of the face a segment entered a box by, on the span's axis.
float enteredFace(const Point3& a, const Point3& b, const Box& box, int axis) {
    const bool rising = component(b, axis) > component(a, axis);
    switch (axis) {
    case 0:
        return rising ? box.minX : box.maxX;
    case 1:
        return rising ? box.minY : box.maxY;
    default:
        return rising ? box.minZ : box.maxZ;
    }
}

} // namespace

std::optional<Point3> Scene::firstHit(const Point3& a, const Point3& b) const {
    float best = 2.0f;
    int bestAxis = -1;
    float bestFace = 0.0f;
    auto consider = [&](const Box& box) {
        Span span;
        if (clipBox(a, b, box, span) && span.tMin < best) {
            best = span.tMin;
            bestAxis = span.axis;
            if (span.axis >= 0) {
                bestFace = enteredFace(a, b, box, span.axis);
            }
        }
    };
    for (const Box& box : boxes) {
        consider(box);
    }
    for (const Basin& basin : basins) {
        consider(Box{basin.minX, basin.minY, -far, basin.maxX, basin.maxY, basin.bottomZ});
    }
    if (const std::optional<Span> land = landEntry(a, b, *this); land && land->tMin < best) {
        best = land->tMin;
        bestAxis = land->axis;
        bestFace = groundZ;
    }
    if (best > 1.0f) {
        return std::nullopt;
    }
    Point3 hit{a.x + best * (b.x - a.x), a.y + best * (b.y - a.y), a.z + best * (b.z - a.z)};
    if (bestAxis == 0) {
        hit.x = bestFace;
    } else if (bestAxis == 1) {
        hit.y = bestFace;
    } else if (bestAxis == 2) {
        hit.z = bestFace;
    }
    return hit;
}

float Scene::floorBelow(float x, float y, float z) const {
    const std::optional<Point3> hit = firstHit({x, y, z}, {x, y, -far});
    return hit ? hit->z : -far;
}

bool Scene::boxAt(float x, float y, float bottomZ, float topZ) const {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) {
        return x > box.minX && x < box.maxX && y > box.minY && y < box.maxY && topZ > box.minZ &&
               bottomZ < box.maxZ;
    });
}

std::optional<float> Scene::waterAt(float x, float y, float z) const {
    const float floor = floorBelow(x, y, z);
    std::optional<float> surface;
    auto consider = [&](float level) {
        // Land level with the water is its shore: the water is there, on the ground.
        if (level >= floor && (!surface || level > *surface)) {
            surface = level;
        }
    };
    consider(waterZ);
    for (const Lake& lake : lakes) {
        if (x >= lake.minX && x <= lake.maxX && y >= lake.minY && y <= lake.maxY) {
            consider(lake.surfaceZ);
        }
    }
    return surface;
}

void World::aimCamera() {
    const float aspect = screenHeight > 0 && screenWidth > 0
                             ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                             : 16.0f / 9.0f;
    camera = FollowCamera({position, heading, pitch}, cameraYaw, aspect);
}

bool World::submerged() const {
    const std::optional<float> surface = scene.waterAt(position.x, position.y, position.z);
    return surface && position.z < *surface - 0.5f;
}

void World::stepFrame(int ms) {
    // One step however long the frame (a hitch of seconds included); time never runs backward.
    const float seconds = static_cast<float>(std::max(ms, 0)) * 0.001f * timeScale;
    const float feet = position.z - feetBelowPosition;
    if (feet > scene.floorBelow(position.x, position.y, position.z) + 0.001f) {
        velocity.z -= gravity * seconds;
    } else if (!velocitySet) {
        const float sideways = std::hypot(velocity.x, velocity.y);
        const float slower = std::max(sideways - braking * seconds, 0.0f);
        if (sideways > 0.0f) {
            velocity.x *= slower / sideways;
            velocity.y *= slower / sideways;
        }
    }
    velocitySet = false;
    Point3 next{position.x + velocity.x * seconds, position.y + velocity.y * seconds,
                position.z + velocity.z * seconds};
    if (scene.boxAt(next.x, next.y, next.z - feetBelowPosition + stepUp,
                    next.z + headAbovePosition)) {
        // Walls stop the body sideways.
        next.x = position.x;
        next.y = position.y;
        velocity.x = 0.0f;
        velocity.y = 0.0f;
    }
    const float floor = scene.floorBelow(next.x, next.y, std::max(position.z, next.z));
    if (next.z - feetBelowPosition < floor) {
        next.z = floor + feetBelowPosition;
        velocity.z = std::max(velocity.z, 0.0f);
    }
    position = next;
    speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
}

} // namespace kv::standin
