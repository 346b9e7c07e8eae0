/*
 * A visible notice takes the place of an open menu, which this code leaves open and draws again on
 * the first tick without the notice.
 */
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
    if (!indicatorHidden()) {
        drawIndicator();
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
