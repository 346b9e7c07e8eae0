#include "flash/probes.h"

#include "flash/flash_run_state.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace kv {

using flash::run;

namespace {

using host::call;
namespace n = natives;

// Marks a world point on screen; a point the game cannot project (behind the camera, off screen)
// gets no marker.
void markWorldPoint(float x, float y, float z, std::int32_t green) {
    float screenX = 0.0f;
    float screenY = 0.0f;
    if (call<bool>(n::_WORLD3D_TO_SCREEN2D, x, y, z, &screenX, &screenY)) {
        drawProbeMarker(screenX, screenY, green);
    }
}

} // namespace

void castProbe(float startX, float startY, float startZ, float endX, float endY, float endZ,
               std::int32_t& hit, Vector3& endPoint) {
    const Ped ped = call<Ped>(n::PLAYER_PED_ID);
    const std::int32_t probe = call<std::int32_t>(n::_CAST_RAY_POINT_TO_POINT, startX, startY,
                                                  startZ, endX, endY, endZ, 1, ped, 0);
    Vector3 normal;
    Entity entityHit = 0;
    hit = 0;
    call<std::int32_t>(n::_GET_RAYCAST_RESULT, probe, &hit, &endPoint, &normal, &entityHit);
    if (settings.debugHud) {
        markWorldPoint(endX, endY, endZ, 0);
        markWorldPoint(endPoint.x, endPoint.y, endPoint.z, 255);
        ++run.raysCast;
        if (hit != 0) {
            ++run.hitsRegistered;
        }
    }
}

void drawProbeMarker(float x, float y, std::int32_t green) {
    std::int32_t width = 0;
    std::int32_t height = 0;
    call(n::_GET_SCREEN_ACTIVE_RESOLUTION, &width, &height);
    // A screen reported without pixels gives the marker no size: it is left out.
    if (width <= 0 || height <= 0) {
        return;
    }
    call(n::DRAW_RECT, x, y, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height),
         255, green, 0, 255, false); // the game reads a ninth argument: pushed as 0
}

} // namespace kv
