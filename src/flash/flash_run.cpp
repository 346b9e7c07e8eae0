#include "flash/flash_run.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "flash/flash_run_state.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace kv {

using flash::run;

using host::call;
namespace n = natives;

// The Flash switch. It plays no sound and leaves slow motion alone: Flash mode runs in whatever
// slow motion the player has set.
void toggleFlashMode() {
    if (isPadButtonDown(settings.padFlash)) {
        startRumble(43690, 13107, 10);
    }
    if (!run.flashModeEnabled) {
        // The run starts from the speed the player already has.
        run.playerPed = call<Ped>(n::PLAYER_PED_ID);
        run.flashModeEnabled = true;
        run.calculatedSpeed = call<float>(n::GET_ENTITY_SPEED, run.playerPed);
        // Nor does it inherit part of a step from an earlier run.
        run.flashStepCarry = 0;
    } else {
        call(n::CLEAR_TIMECYCLE_MODIFIER);
        run.flashModeEnabled = false;
        run.playerPed = call<Ped>(n::PLAYER_PED_ID);
        // Stops the clip the driver set last (not necessarily the one playing).
        call(n::STOP_ANIM_TASK, run.playerPed, run.flashAnimDict, run.flashAnimName, -1.0f);
        run.animationRuns = false;
    }
    restartHotkeyCooldown();
}

void resetFlashRun() {
    run = FlashRun{};
}

} // namespace kv
