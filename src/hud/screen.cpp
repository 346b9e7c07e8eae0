#include "hud/screen.h"

#include "hud/indicator.h"
#include "hud/notice_box.h"
#include "hud/overlay.h"
#include "menu/menu.h"
#include "settings/settings.h"

namespace kv {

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
}

} // namespace kv
