#include "slowmo/timescale.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "core/sound.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {

using host::call;
using slowmo::state;
namespace n = natives;

namespace {

constexpr const char* shotSound = "Kronavell\\sounds\\shot_slowmo.wav";
constexpr const char* slowdownSound = "Kronavell\\sounds\\slowdown.wav";
constexpr const char* speedupSound = "Kronavell\\sounds\\speedup.wav";

// 100 − timescale as a float, computed wide so a hand-edited timescale cannot overflow it.
float slowness() {
    return static_cast<float>(100 - std::int64_t{settings.timescale});
}

// A step's result, saturated to the 32-bit range before the 0 and 100 limits apply, so that a
// hand-edited step of any size cannot overflow.
std::int32_t saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// One step of the slow-motion strength: slowing down stops at 0 and speeding up at 100, each
// only in its own direction (a hand-edited value beyond the other end is kept), and every
// accepted step is saved at once, changed or not.
enum class Step { slower, faster };

void stepTimescale(Step direction, std::uint32_t padMask, std::int64_t change) {
    if (isPadButtonDown(static_cast<std::int32_t>(padMask))) {
        startRumble(0, 32767, 2);
    }
    restartHotkeyCooldown();
    const std::int32_t stepped = saturate(settings.timescale + change);
    changeSetting(&Settings::timescale,
                  direction == Step::slower ? std::max(0, stepped) : std::min(100, stepped));
}

} // namespace

void resetSlowmo() {
    state = slowmo::SlowmoState{};
}

void applyTimeScale() {
    if (state.slowmoEnabled) {
        call(n::SET_TIME_SCALE, static_cast<float>(settings.timescale) * 0.01f);
    }
}

void playShotSound() {
    const Ped ped = call<Ped>(n::PLAYER_PED_ID);
    if (call<bool>(n::IS_PED_SHOOTING, ped) && state.slowmoEnabled) {
        playSoundFile(shotSound, static_cast<float>(settings.volume) * 0.01f * slowness() * 0.01f);
    }
}

void toggleSlowmo() {
    if (isPadButtonDown(static_cast<std::int32_t>(settings.padToggle))) {
        startRumble(21845, 65535, 10);
    }
    restartHotkeyCooldown();
    const char* sound = slowdownSound;
    if (state.slowmoEnabled) {
        call(n::SET_TIME_SCALE, 1.0f);
        state.slowmoEnabled = false;
        sound = speedupSound;
    } else {
        // The slowed time scale reaches the game at the next tick's first step.
        state.slowmoEnabled = true;
    }
    playSoundFile(sound, static_cast<float>(settings.volume) * 0.005f * slowness() * 0.01f);
}

void slowDown() {
    stepTimescale(Step::slower, settings.padSlow, -std::int64_t{settings.slowmoStep});
}

void faster() {
    stepTimescale(Step::faster, settings.padFast, settings.slowmoStep);
}

} // namespace kv
