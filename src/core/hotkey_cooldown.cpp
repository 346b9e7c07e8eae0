#include "core/hotkey_cooldown.h"

#include "core/countdown.h"
#include "core/frame_clock.h"

namespace kv {

namespace {

std::int32_t cooldown = 0;

} // namespace

std::int32_t hotkeyCooldown() {
    return cooldown;
}

void restartHotkeyCooldown(std::int32_t ms) {
    cooldown = ms;
}

void lowerHotkeyCooldown() {
    lowerCountdown(cooldown, frameTime());
}

void resetHotkeyCooldown() {
    cooldown = 0;
}

} // namespace kv
