#include "app/script.h"

#include "app/notices.h"
#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "display/indicator.h"
#include "display/key_capture.h"
#include "display/menu.h"
#include "display/notice_box.h"
#include "display/pad_menu.h"
#include "display/pages.h"
#include "display/screen.h"
#include "display/value_items.h"
#include "flash/driver.h"
#include "flash/flash_run.h"
#include "host/host_api.h"
#include "settings/settings.h"
#include "slowmo/aim.h"
#include "slowmo/timescale.h"

#include <exception>

namespace kv {

namespace {

// Tick step 9: the six hotkeys, in order. Every one that acts restarts the shared cooldown, so
// with a cooldown of 1 ms or more at most the first of them acts in one tick.
// While the pad drives the menu its buttons belong to the menu, so the controller hotkeys rest,
// and the pad's combination or B opens and closes the menu beside the menu key.
void handleHotkeys() {
    if (hotkeyPressed(settings.keyToggle, padHotkeyMask(settings.padToggle))) {
        toggleSlowmo();
    }
    if (hotkeyPressed(settings.keySlow, padHotkeyMask(settings.padSlow))) {
        slowDown();
    }
    if (hotkeyPressed(settings.keyFast, padHotkeyMask(settings.padFast))) {
        faster();
    }
    if (keyHotkeyPressed(settings.keyMenu) || padMenuToggleRequested()) {
        toggleMenu(showMainPage); // the menu always opens on its main page
    }
    if (keyHotkeyPressed(settings.keyInterface)) {
        toggleIndicator();
    }
    if (hotkeyPressed(settings.keyFlash, padHotkeyMask(settings.padFlash))) {
        toggleFlashMode();
    }
}

} // namespace

void scriptMain() {
    // The host's script thread: an exception leaving it would end the game.
    try {
        runScript();
    } catch (const std::exception&) {
        // runScript already keeps every tick's failure inside; nothing is left to do.
    }
}

void startUp() {
    startFrameClock();
    detectControllers();
    if (controllerCount() > 1) {
        showControllerWarning();
    }
    buildSettingsPath();
    loadSettings();
    saveSettings();
    if (settings.firstStart == 1) {
        showWelcomeNotice();
    }
    showMainPage();
    restartHotkeyCooldown();
    forgetFirstStart();
}

void runScript() {
    // A failure (an exception from the standard library) loses the rest of its start-up or tick,
    // and the next tick runs as usual. Only standard exceptions are caught: the host's own way of
    // ending the script passes through.
    try {
        startUp();
    } catch (const std::exception&) {
    }
    for (;;) {
        try {
            tick();
        } catch (const std::exception&) {
        }
        host::hostFunctions.scriptWait(0);
    }
}

void tick() {
    applyTimeScale();       // 1. time scale while slow motion is on
    measureFrameTime();     // 2. frame time
    startControllerTick();  // 3. a fresh controller read,
    rumbleCountdown();      //    rumble countdown,
    trackPadMenuCombo();    //    the pad's menu combination
    playShotSound();        // 4. shot sound in slow motion
    lowerHotkeyCooldown();  // 5. shared hotkey cooldown
    drawScreen();           // 6. overlay, indicator, menu or notice box
    holdOffGameControls();  //    the game's controls under a pad-driven menu
    handleMenuNavigation(); // 7. menu up, down and enter
    flashTick();            // 8. Flash mode driver
    followAim();            //    slow motion while the player aims, before the hand toggle
    if (!keyCaptureActive()) {
        handleHotkeys(); // 9. the six hotkeys
    }
    if (menuOpen()) {
        handleMenuAdjust(); // 10. value items
    }
    if (keyCaptureActive()) {
        handleKeyCapture(); // 11. key capture
    }
    reloadSettingsIfChanged(tickClock()); // 12. a settings file edited elsewhere
}

void resetForLoad() {
    resetSettingsForLoad();
    resetFrameClock();
    resetHotkeyCooldown();
    resetInput();
    resetSlowmo();
    resetAim();
    resetFlashRun();
    resetMenu();
    resetKeyCapture();
    resetNoticeBox();
    resetIndicator();
    resetPadMenu();
}

} // namespace kv
