#include "hud/indicator.h"

#include "core/hotkey_cooldown.h"
#include "draw/draw.h"
#include "flash/flash_run.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

#include <charconv>
#include <cstring>

namespace kv {

using part::indicator::record;

const char* indicatorStatus() {
    if (flashRun().flashModeEnabled) {
        return isSlowmoEnabled() ? "Enabled (Flash)" : "Disabled (Flash)";
    }
    return isSlowmoEnabled() ? "Enabled" : "Disabled";
}

void drawIndicator(std::int32_t green, std::int32_t blue) {
    // Formatted by hand into a fixed buffer: this runs on every tick.
    char strength[32] = "Slowmo: ";
    char* end = std::to_chars(strength + 8, strength + sizeof strength - 3, settings.timescale).ptr;
    std::memcpy(end, " %", 3);
    drawText(strength, 0, 0.35f, 255, green, blue, 0.5f, 0.005f);
    drawText(indicatorStatus(), 0, 0.35f, 255, green, blue, 0.5f, 0.02f);
    drawRect(0.5f, 0.025f, 0.1f, 0.05f, 0, 255, 255, 75); // the backing, after both lines
    // The game is asked for its aspect ratio after the backing on every tick; the answer is not
    // needed, the call is kept as part of the indicator's fixed sequence of natives.
    host::call(natives::GET_ASPECT_RATIO, false);
}

void toggleIndicator() {
    restartHotkeyCooldown();
    record.hidden = !record.hidden;
    if (record.hidden) {
        playFrontendSound("SOUND_SHOP_BUY_DENIED"); // showing it again is silent
    }
}

void resetIndicator() {
    record.hidden = false;
}

} // namespace kv
