// The player, the game time scale and the screen.
#include "host/natives.h"
#include "standin/native_host.h"

namespace kv::standin {

namespace n = natives;

void defineBasicNatives(NativeHost& host) {
    host.defineNative(n::SET_TIME_SCALE, "f", [](NativeContext& c) {
        c.world().timeScale = c.floatArg(0);
        c.frame.timeScales.push_back(c.floatArg(0));
    });
    host.defineNative(n::PLAYER_ID, "", [](NativeContext& c) { c.returnInt(c.world().playerId); });
    host.defineNative(n::PLAYER_PED_ID, "",
                      [](NativeContext& c) { c.returnInt(c.world().playerPed); });
    host.defineNative(n::IS_PED_SHOOTING, "i",
                      [](NativeContext& c) { c.returnInt(c.world().shooting ? 1 : 0); });
    host.defineNative(n::GET_ENTITY_SPEED, "i",
                      [](NativeContext& c) { c.returnFloat(c.world().speed); });
    host.defineNative(n::GET_ENTITY_HEADING, "i",
                      [](NativeContext& c) { c.returnFloat(c.world().heading); });
    host.defineNative(n::CLEAR_TIMECYCLE_MODIFIER, "",
                      [](NativeContext& c) { c.world().timecycleModifier.clear(); });
    host.defineNative(n::STOP_ANIM_TASK, "issf", [](NativeContext& c) {
        if (c.world().animation == c.textArg(1) + "/" + c.textArg(2)) {
            c.world().animation.clear();
        }
    });
    host.defineNative(n::DISABLE_CONTROL_ACTION, "iii", [](NativeContext& c) {
        if (c.intArg(0) == 0) {
            c.frame.disabledControls.push_back(c.intArg(1));
        }
    });
    host.defineNative(n::_GET_SCREEN_ACTIVE_RESOLUTION, "pp", [](NativeContext& c) {
        *c.pointerArg<std::int32_t>(0) = c.world().screenWidth;
        *c.pointerArg<std::int32_t>(1) = c.world().screenHeight;
    });
}

} // namespace kv::standin
