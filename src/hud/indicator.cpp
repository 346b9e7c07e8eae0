#include "hud/indicator.h"

#include "core/frontend_sound.h"
#include "core/hotkey_cooldown.h"
#include "draw/draw.h"
#include "flash/flash_run.h"
#include "host/natives.h"
#include "hud/text_line.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

namespace kv {

using part::indicator::record;

const char* indicatorStatus() {
    if (flashRun().flashModeEnabled) {
        return isSlowmoEnabled() ? "Enabled (Flash)" : "Disabled (Flash)";
    }
    return isSlowmoEnabled() ? "Enabled" : "Disabled";
}

namespace {

// The indicator's colour, from the strength: white from 10 %, yellow from 1 to 9 %, red at 0 %.
struct Colour {
    std::int32_t green = 255;
    std::int32_t blue = 255;
};

Colour strengthColour() {
    Colour colour;
    if (settings.timescale < 10) {
        colour.blue = 0;
        if (settings.timescale < 1) {
            colour.green = 0;
        }
    }
    return colour;
}

} // namespace

void drawIndicator() {
    const auto [green, blue] = strengthColour();
    TextLine<32> strength;
    strength.text("Slowmo: ").integer(settings.timescale).text(" %");
    drawText(strength.c_str(), 0, 0.35f, 255, green, blue, 0.5f, 0.005f);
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
