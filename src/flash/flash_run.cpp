#include "flash/flash_run.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "flash/flash_run.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace kv {

using part::flash_run::record;

using host::call;
namespace n = natives;

// The Flash switch. It plays no sound and leaves slow motion alone: Flash mode runs in whatever
// slow motion the player has set.
void toggleFlashMode() {
    if (isPadButtonDown(settings.padFlash)) {
        startRumble(43690, 13107, 10);
    }
    if (!record.flashModeEnabled) {
        // The run starts from the speed the player already has.
        record.playerPed = call<Ped>(n::PLAYER_PED_ID);
        record.flashModeEnabled = true;
        record.calculatedSpeed = call<float>(n::GET_ENTITY_SPEED, record.playerPed);
        // Nor does it inherit part of a step from an earlier record.
        record.flashStepCarry = 0;
    } else {
        call(n::CLEAR_TIMECYCLE_MODIFIER);
        record.flashModeEnabled = false;
        record.playerPed = call<Ped>(n::PLAYER_PED_ID);
        // Stops the clip the driver set last (not necessarily the one playing).
        call(n::STOP_ANIM_TASK, record.playerPed, record.flashAnimDict, record.flashAnimName,
             -1.0f);
        record.animationRuns = false;
    }
    restartHotkeyCooldown();
}

void resetFlashRun() {
    record = FlashRun{};
}

} // namespace kv
