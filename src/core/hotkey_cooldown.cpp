/*
 * Keeps one shared countdown, which a restart overwrites and ticks lower.
 */
#include "core/hotkey_cooldown.h"

#include "core/countdown.h"
#include "core/frame_clock.h"

namespace kv {

using part::hotkey_cooldown::record;

void restartHotkeyCooldown(std::int32_t ms) {
    record.cooldown = ms;
}

void lowerHotkeyCooldown() {
    // With 5 ms left, a 16 ms frame leaves -11, which counts as over.
    lowerCountdown(record.cooldown, frameTime());
}

void resetHotkeyCooldown() {
    record.cooldown = 0;
}

} // namespace kv
