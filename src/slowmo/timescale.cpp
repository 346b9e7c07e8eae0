#include "slowmo/timescale.h"

#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "core/sound.h"
#include "host/natives.h"
#include "platform/platform.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kv {

using host::call;
using part::timescale::record;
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
    if (isPadButtonDown(padMask)) {
        startRumble(0, 32767, 2);
    }
    restartHotkeyCooldown();
    const std::int32_t stepped = saturate(settings.timescale + change);
    changeSetting(&Settings::timescale,
                  direction == Step::slower ? std::max(0, stepped) : std::min(100, stepped));
}

void setTimeScale(float scale) {
    call(n::SET_TIME_SCALE, scale);
    record.gameScale = scale;
}

// The scale slow motion asks of the game: its strength while on, normal speed while off.
float targetScale() {
    return record.slowmoEnabled ? static_cast<float>(settings.timescale) * 0.01f : 1.0f;
}

// The switch itself, with its sound at a loudness that follows the strength.
void flipSlowmo() {
    const char* sound = slowdownSound;
    if (record.slowmoEnabled) {
        record.slowmoEnabled = false;
        // Without an ease the game is back at normal speed at once; with one the next ticks take
        // it there.
        record.easingBack = easeLength(settings.slowmoEase) > 0;
        if (!record.easingBack) {
            setTimeScale(1.0f);
        }
        sound = speedupSound;
    } else {
        // The slowed time scale reaches the game at the next tick's first step.
        record.slowmoEnabled = true;
        record.easingBack = false;
    }
    playSoundFile(sound, static_cast<float>(settings.volume) * 0.005f * slowness() * 0.01f);
}

} // namespace

void resetSlowmo() {
    record = part::timescale::SlowmoState{};
}

// While slow motion is on the scale is set on every tick. A new target (a switch, a step or an
// edited file since the last tick) starts a new ease from the scale the game has now, dated from
// the last tick's clock reading, taken just before the change; without an ease the scale reaches
// the game whole. Switched off with an ease, the ease ends with one call with 1.0, after which the
// time scale is left alone.
void applyTimeScale() {
    const float target = targetScale();
    if (target != record.ease.to) {
        record.ease = {record.gameScale, target, tickClock(), easeLength(settings.slowmoEase)};
    }
    if (!record.slowmoEnabled && !record.easingBack) {
        return;
    }
    float scale = target;
    if (record.gameScale != target && record.ease.lengthMs > 0) {
        scale = easedScale(record.ease, platform::processClockMs());
        // Never back toward where it came from: a process clock set back holds the scale.
        if (std::abs(target - scale) > std::abs(target - record.gameScale)) {
            scale = record.gameScale;
        }
    }
    setTimeScale(scale);
    record.easingBack = record.easingBack && scale != target;
}

void playShotSound() {
    const Ped ped = call<Ped>(n::PLAYER_PED_ID);
    if (call<bool>(n::IS_PED_SHOOTING, ped) && record.slowmoEnabled) {
        playSoundFile(shotSound, static_cast<float>(settings.volume) * 0.01f * slowness() * 0.01f);
    }
}

void toggleSlowmo() {
    if (isPadButtonDown(settings.padToggle)) {
        startRumble(21845, 65535, 10);
    }
    restartHotkeyCooldown();
    flipSlowmo();
    record.onForAim = false;
}

void switchSlowmoForAim(bool on) {
    if (record.slowmoEnabled != on) {
        flipSlowmo();
    }
    record.onForAim = on;
}

void slowDown() {
    stepTimescale(Step::slower, settings.padSlow, -std::int64_t{settings.slowmoStep});
}

void faster() {
    stepTimescale(Step::faster, settings.padFast, settings.slowmoStep);
}

} // namespace kv
