// The player ped's body, controls and camera, line probes and water, animation, particles and
// the screen effect: what Flash mode asks of the game.
#include "standin/native_host.h"

#include <cmath>
#include <optional>

namespace kv::standin {

namespace {

Vector3 toVector(const Point3& p) {
    Vector3 v;
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    return v;
}

// Reads three arguments in a row, x first. The natives that take an entity have it at index 0, so
// their point starts at 1.
Point3 pointArgs(const NativeContext& c, std::size_t first) {
    return {c.floatArg(first), c.floatArg(first + 1), c.floatArg(first + 2)};
}

// These natives share the world's position, velocity and rotation with World::stepFrame, so what a
// script sets here is what the next step moves from, and what it reads is the result of the last
// step or set.
void defineBody(NativeHost& host) {
    host.defineNative("GET_ENTITY_COORDS",
                      [](NativeContext& c) { c.returnVector(toVector(c.world().position)); });
    host.defineNative("SET_ENTITY_COORDS", [](NativeContext& c) {
        // A teleport: the ped keeps its sideways motion but no longer falls.
        c.world().position = pointArgs(c, 1);
        c.world().velocity.z = 0.0f;
    });
    host.defineNative("GET_ENTITY_VELOCITY",
                      [](NativeContext& c) { c.returnVector(toVector(c.world().velocity)); });
    host.defineNative("SET_ENTITY_VELOCITY", [](NativeContext& c) {
        c.world().velocity = pointArgs(c, 1);
        // Tells World::stepFrame to skip the floor braking for its next step, which then clears
        // the flag. Without it a ped set to 5 m/s on the floor would lose 0.2 m/s in a 20 ms frame
        // at normal time scale before it moved.
        c.world().velocitySet = true;
    });
    host.defineNative("SET_ENTITY_HEADING",
                      [](NativeContext& c) { c.world().heading = c.floatArg(1); });
    // Rotations carry the yaw from -180 to 180; the heading runs from 0 to 360.
    host.defineNative("GET_ENTITY_ROTATION", [](NativeContext& c) {
        const World& w = c.world();
        // Pitch, roll and yaw go out as x, y and z. A heading of 270 becomes a yaw of -90, while
        // 180 itself stays 180.
        c.returnVector(
            toVector({w.pitch, w.roll, w.heading > 180.0f ? w.heading - 360.0f : w.heading}));
    });
    host.defineNative("SET_ENTITY_ROTATION", [](NativeContext& c) {
        World& w = c.world();
        w.pitch = c.floatArg(1);
        w.roll = c.floatArg(2);
        const float yaw = c.floatArg(3);
        // The reverse of GET_ENTITY_ROTATION: a yaw of -90 is stored as 270. One turn at most is
        // added, so the yaw is expected from -180 to 180.
        w.heading = yaw < 0.0f ? yaw + 360.0f : yaw;
    });
    host.defineNative("GET_ENTITY_PITCH", [](NativeContext& c) { c.returnFloat(c.world().pitch); });
    host.defineNative("GET_ENTITY_ROLL", [](NativeContext& c) { c.returnFloat(c.world().roll); });
    host.defineNative("GET_ENTITY_HEIGHT_ABOVE_GROUND", [](NativeContext& c) {
        const World& w = c.world();
        // A height set in the world wins over the scene. Otherwise it is measured from the ped's
        // position, which is a metre above its feet, so a ped standing on the floor reads 1 and
        // not 0.
        c.returnFloat(w.heightAboveGround.value_or(
            w.position.z - w.scene.floorBelow(w.position.x, w.position.y, w.position.z)));
    });
    host.defineNative("IS_PED_RAGDOLL",
                      [](NativeContext& c) { c.returnInt(c.world().ragdoll ? 1 : 0); });
    host.defineNative("IS_PED_GETTING_UP",
                      [](NativeContext& c) { c.returnInt(c.world().gettingUp ? 1 : 0); });
    host.defineNative("IS_PED_SWIMMING", [](NativeContext& c) {
        // The condition covers both parts of the or: the flag set in the world, or a position more
        // than half a metre under the water surface.
        c.returnInt(c.world().swimming || c.world().submerged() ? 1 : 0);
    });
    host.defineNative("IS_PED_CLIMBING",
                      [](NativeContext& c) { c.returnInt(c.world().climbing ? 1 : 0); });
    host.defineNative("IS_PED_IN_ANY_VEHICLE",
                      [](NativeContext& c) { c.returnInt(c.world().inVehicle ? 1 : 0); });
    host.defineNative("IS_PLAYER_FREE_AIMING",
                      [](NativeContext& c) { c.returnInt(c.world().freeAiming ? 1 : 0); });
}

void defineControlsAndCamera(NativeHost& host) {
    host.defineNative("GET_CONTROL_VALUE", [](NativeContext& c) {
        const auto& controls = c.world().controls;
        const auto held = controls.find({c.intArg(0), c.intArg(1)});
        // Controls are looked up by input group and control number together. One without an entry
        // answers 127, not 0, so a situation needs an entry only for controls that differ from
        // that.
        c.returnInt(held == controls.end() ? 127 : held->second);
    });
    host.defineNative("GET_GAMEPLAY_CAM_ROT", [](NativeContext& c) {
        // Only the yaw is modelled, as the z part; pitch and roll read as zero.
        c.returnVector(toVector({0.0f, 0.0f, c.world().cameraYaw}));
    });
    host.defineNative("GET_FOLLOW_PED_CAM_VIEW_MODE",
                      [](NativeContext& c) { c.returnInt(c.world().viewMode); });
    // Through the follow camera of the frame; a point behind it or off the screen is not drawn.
    host.defineNative("_WORLD3D_TO_SCREEN2D", [](NativeContext& c) {
        // Uses the camera as World::aimCamera last set it, so a change of position or heading does
        // not show here until the camera is aimed again. Without a screen point the two out-values
        // keep their old contents, and the caller has to go by the answer.
        const std::optional<ScreenPoint> screen = c.world().camera.project(pointArgs(c, 0));
        if (screen) {
            *c.pointerArg<float>(3) = screen->x;
            *c.pointerArg<float>(4) = screen->y;
        }
        c.returnInt(screen ? 1 : 0);
    });
}

void defineProbesAndWater(NativeHost& host) {
    // Arguments 0 to 2 are the start of the line and 3 to 5 its end. The line is tested at once
    // against the scene as it stands, so a later change to the scene does not alter the result. A
    // miss keeps the default ProbeResult.
    host.defineNative("_CAST_RAY_POINT_TO_POINT", [](NativeContext& c) {
        World& w = c.world();
        ProbeResult result;
        if (const std::optional<Point3> hit = w.scene.firstHit(pointArgs(c, 0), pointArgs(c, 3))) {
            result.hit = 1;
            result.end = *hit;
        }
        // Each cast takes a fresh number, so several probes can be open together and be collected
        // in any order.
        const std::int32_t probe = w.nextProbe++;
        w.pendingProbes[probe] = result;
        c.returnInt(probe);
    });
    host.defineNative("_GET_RAYCAST_RESULT", [](NativeContext& c) {
        World& w = c.world();
        const auto found = w.pendingProbes.find(c.intArg(0));
        // Copied before the erase below, which would leave a reference into the map dangling. A
        // result can be collected once: a second request with the same number, like an unknown
        // number, gets the default result.
        const ProbeResult result = found == w.pendingProbes.end() ? ProbeResult{} : found->second;
        if (found != w.pendingProbes.end()) {
            w.pendingProbes.erase(found);
        }
        *c.pointerArg<std::int32_t>(1) = result.hit;
        *c.pointerArg<Vector3>(2) = toVector(result.end);
        *c.pointerArg<Vector3>(3) = toVector({0.0f, 0.0f, result.hit ? 1.0f : 0.0f});
        *c.pointerArg<std::int32_t>(4) = 0;
        // Answered for unknown numbers too, so a script waiting for this status does not wait
        // forever.
        c.returnInt(2); // the probe is done
    });
    // Where there is no water the game answers false and leaves the out-value as it was.
    host.defineNative("GET_WATER_HEIGHT", [](NativeContext& c) {
        // The highest water level that is not below the floor under the point. The level may lie
        // above the point itself, which is how World::submerged finds a ped under water.
        const std::optional<float> surface =
            c.world().scene.waterAt(c.floatArg(0), c.floatArg(1), c.floatArg(2));
        if (surface) {
            *c.pointerArg<float>(3) = *surface;
        }
        c.returnInt(surface ? 1 : 0);
    });
}

void defineEffects(NativeHost& host) {
    // Dictionaries need no loading here: TASK_PLAY_ANIM starts an animation whether or not its
    // dictionary was requested, so these two calls are only recorded.
    host.defineNative("REQUEST_ANIM_DICT");
    host.defineNative("REMOVE_ANIM_DICT");
    host.defineNative("TASK_PLAY_ANIM", [](NativeContext& c) {
        // One animation at a time: a new one replaces the last. STOP_ANIM_TASK compares against
        // this same joined text, so the two forms must stay alike.
        c.world().animation = c.textArg(1) + "/" + c.textArg(2);
    });
    host.defineNative("TASK_FORCE_MOTION_STATE",
                      [](NativeContext& c) { c.world().animation.clear(); });
    host.defineNative("SET_ANIM_RATE",
                      [](NativeContext& c) { c.world().animationRate = c.floatArg(1); });
    host.defineNative("HAS_NAMED_PTFX_ASSET_LOADED",
                      [](NativeContext& c) { c.returnInt(c.world().ptfxAssetLoaded ? 1 : 0); });
    // The asset counts as loaded from this call on, so the next HAS_NAMED_PTFX_ASSET_LOADED
    // answers 1 even within the same frame.
    host.defineNative("REQUEST_NAMED_PTFX_ASSET",
                      [](NativeContext& c) { c.world().ptfxAssetLoaded = true; });
    host.defineNative("DOES_PARTICLE_FX_LOOPED_EXIST",
                      [](NativeContext& c) { c.returnInt(c.world().loopedEffectExists ? 1 : 0); });
    host.defineNative("_SET_PTFX_ASSET_NEXT_CALL");
    // Each burst answers with its own number.
    host.defineNative("START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE",
                      [](NativeContext& c) { c.returnInt(++c.world().sparkBursts); });
    // Kept apart from the modifier's name: CLEAR_TIMECYCLE_MODIFIER empties the name and leaves
    // this strength in place.
    host.defineNative("SET_TIMECYCLE_MODIFIER_STRENGTH",
                      [](NativeContext& c) { c.world().timecycleStrength = c.floatArg(0); });
    host.defineNative("SET_TIMECYCLE_MODIFIER",
                      [](NativeContext& c) { c.world().timecycleModifier = c.textArg(0); });
}

} // namespace

// The groups define different names, so their order does not matter. STOP_ANIM_TASK and
// CLEAR_TIMECYCLE_MODIFIER, which end what defineEffects can start, come from defineBasicNatives,
// so a host needs both sets.
void defineFlashNatives(NativeHost& host) {
    defineBody(host);
    defineControlsAndCamera(host);
    defineProbesAndWater(host);
    defineEffects(host);
}

} // namespace kv::standin
