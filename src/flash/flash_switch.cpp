// The Flash switch: turns Flash mode on and off. It plays no sound and leaves slow motion alone;
// Flash mode runs in whatever slow motion the player has set.
#include "flash/flash_switch.h"

#include "core/input.h"
#include "core/state.h"
#include "display/indicator.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace kv {

using host::call;
namespace n = natives;

void toggleFlashMode() {
    if (isPadButtonDown(static_cast<std::int32_t>(settings.padFlash))) {
        startRumble(43690, 13107, 10);
    }
    if (!state.flashModeEnabled) {
        // The run starts from the speed the player already has.
        state.playerPed = call<Ped>(n::PLAYER_PED_ID);
        state.flashModeEnabled = true;
        state.calculatedVelocity = call<float>(n::GET_ENTITY_SPEED, state.playerPed);
        // Nor does it inherit part of a step from an earlier run.
        state.flashStepCarry = 0;
    } else {
        call(n::CLEAR_TIMECYCLE_MODIFIER);
        state.flashModeEnabled = false;
        state.playerPed = call<Ped>(n::PLAYER_PED_ID);
        // Stops the clip the driver set last (not necessarily the one playing).
        call(n::STOP_ANIM_TASK, state.playerPed, state.flashAnimDict, state.flashAnimName, -1.0f);
        state.animationRuns = false;
    }
    updateIndicatorStatus();
    state.menuCooldown = settings.keyCooldown;
}

} // namespace kv
