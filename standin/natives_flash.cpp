// The player ped's body, controls and camera, line probes and water, animation, particles and
// the screen effect: what Flash mode asks of the game.
#include "host/natives.h"
#include "standin/native_host.h"

#include <cmath>
#include <optional>

namespace kv::standin {

namespace {

namespace n = natives;

Vector3 toVector(const Point3& p) {
    Vector3 v;
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    return v;
}

Point3 pointArgs(const NativeContext& c, std::size_t first) {
    return {c.floatArg(first), c.floatArg(first + 1), c.floatArg(first + 2)};
}

void defineBody(NativeHost& host) {
    host.defineNative(n::GET_ENTITY_COORDS, "ii",
                      [](NativeContext& c) { c.returnVector(toVector(c.world().position)); });
    host.defineNative(n::SET_ENTITY_COORDS, "ifffiiii", [](NativeContext& c) {
        // A teleport: the ped keeps its sideways motion but no longer falls.
        c.world().position = pointArgs(c, 1);
        c.world().velocity.z = 0.0f;
    });
    host.defineNative(n::GET_ENTITY_VELOCITY, "i",
                      [](NativeContext& c) { c.returnVector(toVector(c.world().velocity)); });
    host.defineNative(n::SET_ENTITY_VELOCITY, "ifff", [](NativeContext& c) {
        c.world().velocity = pointArgs(c, 1);
        c.world().velocitySet = true;
    });
    host.defineNative(n::SET_ENTITY_HEADING, "if",
                      [](NativeContext& c) { c.world().heading = c.floatArg(1); });
    // Rotations carry the yaw from -180 to 180; the heading runs from 0 to 360.
    host.defineNative(n::GET_ENTITY_ROTATION, "ii", [](NativeContext& c) {
        const World& w = c.world();
        c.returnVector(
            toVector({w.pitch, w.roll, w.heading > 180.0f ? w.heading - 360.0f : w.heading}));
    });
    host.defineNative(n::SET_ENTITY_ROTATION, "ifffii", [](NativeContext& c) {
        World& w = c.world();
        w.pitch = c.floatArg(1);
        w.roll = c.floatArg(2);
        const float yaw = c.floatArg(3);
        w.heading = yaw < 0.0f ? yaw + 360.0f : yaw;
    });
    host.defineNative(n::GET_ENTITY_PITCH, "i",
                      [](NativeContext& c) { c.returnFloat(c.world().pitch); });
    host.defineNative(n::GET_ENTITY_ROLL, "i",
                      [](NativeContext& c) { c.returnFloat(c.world().roll); });
    host.defineNative(n::GET_ENTITY_HEIGHT_ABOVE_GROUND, "i", [](NativeContext& c) {
        const World& w = c.world();
        c.returnFloat(w.heightAboveGround.value_or(
            w.position.z - w.scene.floorBelow(w.position.x, w.position.y, w.position.z)));
    });
    host.defineNative(n::IS_PED_RAGDOLL, "i",
                      [](NativeContext& c) { c.returnInt(c.world().ragdoll ? 1 : 0); });
    host.defineNative(n::IS_PED_GETTING_UP, "i",
                      [](NativeContext& c) { c.returnInt(c.world().gettingUp ? 1 : 0); });
    host.defineNative(n::IS_PED_SWIMMING, "i", [](NativeContext& c) {
        c.returnInt(c.world().swimming || c.world().submerged() ? 1 : 0);
    });
    host.defineNative(n::IS_PED_CLIMBING, "i",
                      [](NativeContext& c) { c.returnInt(c.world().climbing ? 1 : 0); });
    host.defineNative(n::IS_PED_IN_ANY_VEHICLE, "ii",
                      [](NativeContext& c) { c.returnInt(c.world().inVehicle ? 1 : 0); });
    host.defineNative(n::IS_PLAYER_FREE_AIMING, "i",
                      [](NativeContext& c) { c.returnInt(c.world().freeAiming ? 1 : 0); });
}

void defineControlsAndCamera(NativeHost& host) {
    host.defineNative(n::GET_CONTROL_VALUE, "ii", [](NativeContext& c) {
        const auto& controls = c.world().controls;
        const auto held = controls.find({c.intArg(0), c.intArg(1)});
        c.returnInt(held == controls.end() ? 127 : held->second);
    });
    host.defineNative(n::GET_GAMEPLAY_CAM_ROT, "i", [](NativeContext& c) {
        c.returnVector(toVector({0.0f, 0.0f, c.world().cameraYaw}));
    });
    host.defineNative(n::GET_FOLLOW_PED_CAM_VIEW_MODE, "",
                      [](NativeContext& c) { c.returnInt(c.world().viewMode); });
    // Through the follow camera of the frame; a point behind it or off the screen is not drawn.
    host.defineNative(n::_WORLD3D_TO_SCREEN2D, "fffpp", [](NativeContext& c) {
        const std::optional<ScreenPoint> screen = c.world().camera.project(pointArgs(c, 0));
        if (screen) {
            *c.pointerArg<float>(3) = screen->x;
            *c.pointerArg<float>(4) = screen->y;
        }
        c.returnInt(screen ? 1 : 0);
    });
}

void defineProbesAndWater(NativeHost& host) {
    host.defineNative(n::_CAST_RAY_POINT_TO_POINT, "ffffffiii", [](NativeContext& c) {
        World& w = c.world();
        ProbeResult result;
        if (const std::optional<Point3> hit = w.scene.firstHit(pointArgs(c, 0), pointArgs(c, 3))) {
            result.hit = 1;
            result.end = *hit;
        }
        const std::int32_t probe = w.nextProbe++;
        w.pendingProbes[probe] = result;
        c.returnInt(probe);
    });
    host.defineNative(n::_GET_RAYCAST_RESULT, "ipppp", [](NativeContext& c) {
        World& w = c.world();
        const auto found = w.pendingProbes.find(c.intArg(0));
        const ProbeResult result = found == w.pendingProbes.end() ? ProbeResult{} : found->second;
        if (found != w.pendingProbes.end()) {
            w.pendingProbes.erase(found);
        }
        *c.pointerArg<std::int32_t>(1) = result.hit;
        *c.pointerArg<Vector3>(2) = toVector(result.end);
        *c.pointerArg<Vector3>(3) = toVector({0.0f, 0.0f, result.hit ? 1.0f : 0.0f});
        *c.pointerArg<std::int32_t>(4) = 0;
        c.returnInt(2); // the probe is done
    });
    // Where there is no water the game answers false and leaves the out-value as it was.
    host.defineNative(n::GET_WATER_HEIGHT, "fffp", [](NativeContext& c) {
        const std::optional<float> surface =
            c.world().scene.waterAt(c.floatArg(0), c.floatArg(1), c.floatArg(2));
        if (surface) {
            *c.pointerArg<float>(3) = *surface;
        }
        c.returnInt(surface ? 1 : 0);
    });
}

void defineEffects(NativeHost& host) {
    host.defineNative(n::REQUEST_ANIM_DICT, "s");
    host.defineNative(n::REMOVE_ANIM_DICT, "s");
    host.defineNative(n::TASK_PLAY_ANIM, "issffiifiii", [](NativeContext& c) {
        c.world().animation = c.textArg(1) + "/" + c.textArg(2);
    });
    host.defineNative(n::TASK_FORCE_MOTION_STATE, "iii",
                      [](NativeContext& c) { c.world().animation.clear(); });
    host.defineNative(n::SET_ANIM_RATE, "ifii",
                      [](NativeContext& c) { c.world().animationRate = c.floatArg(1); });
    host.defineNative(n::HAS_NAMED_PTFX_ASSET_LOADED, "s",
                      [](NativeContext& c) { c.returnInt(c.world().ptfxAssetLoaded ? 1 : 0); });
    host.defineNative(n::REQUEST_NAMED_PTFX_ASSET, "s",
                      [](NativeContext& c) { c.world().ptfxAssetLoaded = true; });
    host.defineNative(n::DOES_PARTICLE_FX_LOOPED_EXIST, "i",
                      [](NativeContext& c) { c.returnInt(c.world().loopedEffectExists ? 1 : 0); });
    host.defineNative(n::_SET_PTFX_ASSET_NEXT_CALL, "s");
    // Each burst answers with its own number.
    host.defineNative(n::START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE, "siffffffifiii",
                      [](NativeContext& c) { c.returnInt(++c.world().sparkBursts); });
    host.defineNative(n::SET_TIMECYCLE_MODIFIER_STRENGTH, "f",
                      [](NativeContext& c) { c.world().timecycleStrength = c.floatArg(0); });
    host.defineNative(n::SET_TIMECYCLE_MODIFIER, "s",
                      [](NativeContext& c) { c.world().timecycleModifier = c.textArg(0); });
}

} // namespace

void defineFlashNatives(NativeHost& host) {
    defineBody(host);
    defineControlsAndCamera(host);
    defineProbesAndWater(host);
    defineEffects(host);
}

} // namespace kv::standin
