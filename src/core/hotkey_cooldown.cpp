#include "core/hotkey_cooldown.h"

#include "core/countdown.h"
#include "core/frame_clock.h"

namespace kv {

struct hotkeycooldown::Writer {
    static constexpr std::int32_t& cooldown = owned.record;
};

namespace {

constexpr std::int32_t& cooldown = hotkeycooldown::Writer::cooldown;

} // namespace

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
