// The player, the game time scale and the screen.
#include "standin/native_host.h"

namespace kv::standin {

// The handlers answer from the host's World or change it, and what a call asked for in one frame
// goes into that frame's record as well.
void defineBasicNatives(NativeHost& host) {
    host.defineNative("SET_TIME_SCALE", [](NativeContext& c) {
        // The world keeps the latest scale, which stepFrame multiplies into the frame's time: at
        // 0.5 a 20 ms frame moves the ped by 10 ms. The frame keeps each call, so two calls leave
        // two entries.
        c.world().timeScale = c.floatArg(0);
        c.frame.timeScales.push_back(c.floatArg(0));
    });
    host.defineNative("PLAYER_ID", [](NativeContext& c) { c.returnInt(c.world().playerId); });
    host.defineNative("PLAYER_PED_ID", [](NativeContext& c) { c.returnInt(c.world().playerPed); });
    host.defineNative("IS_PED_SHOOTING",
                      [](NativeContext& c) { c.returnInt(c.world().shooting ? 1 : 0); });
    host.defineNative("IS_PLAYER_TARGETTING_ANYTHING",
                      [](NativeContext& c) { c.returnInt(c.world().lockedOn ? 1 : 0); });
    host.defineNative("GET_ENTITY_SPEED", [](NativeContext& c) { c.returnFloat(c.world().speed); });
    host.defineNative("GET_ENTITY_HEADING",
                      [](NativeContext& c) { c.returnFloat(c.world().heading); });
    host.defineNative("CLEAR_TIMECYCLE_MODIFIER",
                      [](NativeContext& c) { c.world().timecycleModifier.clear(); });
    host.defineNative("STOP_ANIM_TASK", [](NativeContext& c) {
        // Compares in the "dictionary/name" form that TASK_PLAY_ANIM stores; a stop for another
        // animation leaves the current one playing.
        if (c.world().animation == c.textArg(1) + "/" + c.textArg(2)) {
            c.world().animation.clear();
        }
    });
    host.defineNative("DISABLE_CONTROL_ACTION", [](NativeContext& c) {
        // Calls for other input groups add nothing to disabledControls.
        if (c.intArg(0) == 0) {
            c.frame.disabledControls.push_back(c.intArg(1));
        }
    });
    host.defineNative("_GET_SCREEN_ACTIVE_RESOLUTION", [](NativeContext& c) {
        *c.pointerArg<std::int32_t>(0) = c.world().screenWidth;
        *c.pointerArg<std::int32_t>(1) = c.world().screenHeight;
    });
}

} // namespace kv::standin
