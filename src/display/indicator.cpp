/*
 * Draws two centred lines of text and their backing, and keeps the status text and the hidden
 * switch in the shared state. Drawing reads the stored status as it stands, so
 * updateIndicatorStatus has to run after either mode switch changes.
 */
#include "display/indicator.h"

#include "core/state.h"
#include "display/draw.h"
#include "host/natives.h"
#include "settings/settings.h"

#include <string>

namespace kv {

void drawIndicator(std::int32_t green, std::int32_t blue) {
    drawText("Slowmo: " + std::to_string(settings.timescale) + " %", 0, 0.35f, 255, green, blue,
             0.5f, 0.005f);
    drawText(state.indicatorStatus, 0, 0.35f, 255, green, blue, 0.5f, 0.02f);
    drawRect(0.5f, 0.025f, 0.1f, 0.05f, 0, 255, 255, 75); // the backing, after both lines
    host::call(natives::GET_ASPECT_RATIO, false);         // its answer is not needed
}

void updateIndicatorStatus() {
    const char* status = state.slowmoEnabled ? "Enabled" : "Disabled";
    state.indicatorStatus = status;
    if (state.flashModeEnabled) {
        state.indicatorStatus += " (Flash)";
    }
}

void toggleIndicator() {
    // Value rows wait on this same cooldown, so they cannot step either until it falls below 1.
    state.menuCooldown = settings.keyCooldown;
    state.hideIndicator = !state.hideIndicator;
    if (state.hideIndicator) {
        playFrontendSound("SOUND_SHOP_BUY_DENIED"); // showing it again is silent
    }
}

} // namespace kv
