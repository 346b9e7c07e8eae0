#include "display/screen.h"

#include "core/input.h"
#include "display/indicator.h"
#include "display/menu.h"
#include "display/notice_box.h"
#include "display/overlay.h"
#include "settings/settings.h"

namespace kv {

namespace {

constexpr std::uint32_t lastDismissingKey = 253;

bool anyKeyHeld() {
    for (std::uint32_t key = 0; key <= lastDismissingKey; ++key) {
        if (isKeyHeld(key)) {
            return true;
        }
    }
    return false;
}

} // namespace

void drawScreen() {
    if (settings.debugHud) {
        drawDebugOverlay();
        drawRayCounters();
    }
    // White from 10 %, yellow from 1 to 9 %, red at 0 %.
    std::int32_t green = 255;
    std::int32_t blue = 255;
    if (settings.timescale < 10) {
        blue = 0;
        if (settings.timescale < 1) {
            green = 0;
        }
    }
    if (!indicatorHidden()) {
        drawIndicator(green, blue);
    }
    if (menuOpen() && !noticeVisible()) {
        drawMenu();
        return;
    }
    if (!noticeVisible()) {
        return;
    }
    drawNoticeBox();
    // A notice is dismissed by any key, but not right after a menu step, so that the key that
    // moved the menu does not also dismiss it.
    if (menuNavigationCooldown() < 0 && anyKeyHeld()) {
        dismissNotice();
    }
}

} // namespace kv
