#include "flash/effects.h"

#include "flash/flash_run.h"
#include "host/natives.h"
#include "settings/settings.h"

#include <cstdint>

namespace kv {

using part::flash_run::record;

namespace {

using host::call;
namespace n = natives;

// The motion state that hands the ped back to the game's own movement; the game knows it by this
// 32-bit pattern (-530524 as a signed integer).
constexpr std::uint32_t ownMotionState = 0xFFF7E7A4u;

// Playback rate 1.0 belongs to a speed of 7.06 m/s.
constexpr float animationRatePerSpeed = 0.14164306f;

constexpr char sparkAsset[] = "core";
constexpr char sparkEffect[] = "ent_sht_electrical_box";
constexpr std::int32_t leftFootBone = 14201;
constexpr std::int32_t rightFootBone = 52301;

// Starts one spark burst at a bone of the ped, offset a little behind it and turned over.
std::int32_t startSparkAt(Ped ped, std::int32_t bone) {
    call(n::_SET_PTFX_ASSET_NEXT_CALL, sparkAsset);
    return call<std::int32_t>(n::START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE, sparkEffect, ped, 0.0f,
                              -0.1f, 0.0f, 0.0f, 180.0f, 0.0f, bone, 0.5f, 0, 0, 0);
}

} // namespace

void updateFlashAnimation() {
    call(n::REQUEST_ANIM_DICT, record.flashAnimDict);
    if (!record.animationRuns && record.calculatedSpeed > 0.5f) {
        const Ped ped = call<Ped>(n::PLAYER_PED_ID);
        call(n::TASK_PLAY_ANIM, ped, record.flashAnimDict, record.flashAnimName, 8.0f, -8.0f, -1, 9,
             0.0f, 0, 0, 0);
        record.animationRuns = true;
    }
    if (record.calculatedSpeed == 0.0f && record.animationRuns) {
        stopFlashAnimation();
        record.animationRuns = false;
    }
    call(n::REMOVE_ANIM_DICT, record.flashAnimDict);
}

void stopFlashAnimation() {
    call(n::TASK_FORCE_MOTION_STATE, record.playerPed, ownMotionState, 0);
}

void setRunAnimationRate() {
    call(n::SET_ANIM_RATE, record.playerPed, record.calculatedSpeed * animationRatePerSpeed, 0, 0);
}

void emitSparks() {
    const Ped ped = record.playerPed;
    if (!call<bool>(n::HAS_NAMED_PTFX_ASSET_LOADED, sparkAsset)) {
        call(n::REQUEST_NAMED_PTFX_ASSET, sparkAsset); // loads in the background; no wait
    }
    if (!call<bool>(n::DOES_PARTICLE_FX_LOOPED_EXIST, record.sparkHandle)) {
        startSparkAt(ped, leftFootBone);
    }
    // The same handle is tested again, not the left burst's answer reused: the game is asked once
    // per foot, and only the right foot's burst is kept as the handle.
    if (!call<bool>(n::DOES_PARTICLE_FX_LOOPED_EXIST, record.sparkHandle)) {
        record.sparkHandle = startSparkAt(ped, rightFootBone);
    }
}

void applyMotionBlur() {
    const float speed = call<float>(n::GET_ENTITY_SPEED, call<Ped>(n::PLAYER_PED_ID));
    const float intensity = static_cast<float>(settings.effectIntensity) * 0.01f;
    // Full strength (1.0) at 30 m/s with the intensity at 100 %; not clamped.
    call(n::SET_TIMECYCLE_MODIFIER_STRENGTH, speed * intensity * 0.033333335f);
    call(n::SET_TIMECYCLE_MODIFIER, "rply_motionblur");
}

} // namespace kv
