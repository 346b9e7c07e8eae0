#include "app/script.h"

#include "app/notices.h"
#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "flash/driver.h"
#include "flash/flash_run.h"
#include "host/host_api.h"
#include "hud/indicator.h"
#include "hud/notice_box.h"
#include "hud/screen.h"
#include "menu/game_controls.h"
#include "menu/key_capture.h"
#include "menu/menu.h"
#include "menu/menu_input.h"
#include "menu/navigation.h"
#include "menu/pages.h"
#include "menu/value_items.h"
#include "settings/settings.h"
#include "slowmo/aim.h"
#include "slowmo/timescale.h"
#include "text/language.h"

#include <exception>

namespace kv {

namespace {

// The six hotkeys, in order. Every one that acts restarts the shared cooldown, so
// with a cooldown of 1 ms or more at most the first of them acts in one tick.
// While the pad drives the menu its buttons belong to the menu, so the controller hotkeys rest;
// the menu's own command opens and closes it, and B closes it.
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
    if (menuCommandGiven(MenuCommand::openClose) || menuCommandGiven(MenuCommand::back)) {
        toggleMenu();
    }
    if (keyHotkeyPressed(settings.keyInterface)) {
        toggleIndicator();
    }
    if (hotkeyPressed(settings.keyFlash, padHotkeyMask(settings.padFlash))) {
        toggleFlashMode();
    }
}

// What is on screen, made again in the language now in use: the menu's page and a notice.
void showInNewLanguage() {
    relabelMenuPage();
    retellNotice();
}

} // namespace

void scriptMain() {
    runScript();
}

void startUp() {
    startFrameClock();
    detectControllers();
    if (controllerCount() > 1) {
        showControllerWarning();
    }
    buildSettingsPath();
    loadSettings();
    // The language is known once the settings are: a notice already up (the controller warning)
    // is told again in it.
    if (applyLanguageSetting(tickClock())) {
        retellNotice();
    }
    // Written back at once, whole: a first start creates the file with every key, and a file
    // that lacks keys or holds values of an older version gets them all as the plug-in now reads
    // them, so a player who opens it finds every setting there.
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

// The order of the steps is part of the behaviour: each reads what the steps before it wrote on
// this tick, and the natives they call reach the game in this order.
// - The time scale comes first: it follows the switches as the last tick left them (a new ease
//   starts at the last tick's clock reading; the ease's position reads the process clock itself).
// - The frame time is measured before anything that counts down with it (the cooldowns, the
//   menu, Flash mode, the overlay's frame time).
// - The controller is read afresh before any test of its buttons; the rumble counts down and the
//   pad's menu combination is noted before the hotkeys ask for them.
// - The shared hotkey cooldown is lowered before the screen shows it and the hotkeys test it.
// - With the language following the game's, the game is asked while the menu is open, before the
//   screen is drawn, so a change shows on the tick it is seen.
// - The screen is drawn before the menu moves, so the menu drawn is the one the player acted on
//   last tick; a notice on screen is dismissed right after the drawing, once the menu's last
//   step is past.
// - Flash mode and the aim follow before the hotkeys, so that the slow-motion key pressed on the
//   same tick as an aim has the last word.
// - The hotkeys rest while a key capture waits for its key; the value items come after them, so
//   the menu key that closes the menu ends its adjustments on the same tick.
// - A settings file edited elsewhere is taken in last, after this tick's own changes; a change
//   that could not be saved for a while is told of after that, drawn from the next tick on.
void tick() {
    applyTimeScale();
    measureFrameTime();
    startControllerTick();
    rumbleCountdown();
    trackPadMenuCombo();
    playShotSound();
    lowerHotkeyCooldown();
    if (menuOpen() && followGameLanguage(tickClock())) {
        showInNewLanguage();
    }
    drawScreen();
    dismissNoticeOnKey();
    holdOffGameControls();
    handleMenuNavigation();
    flashTick();
    followAim();
    if (!keyCaptureActive()) {
        handleHotkeys();
    }
    if (menuOpen()) {
        handleMenuAdjust();
    }
    if (keyCaptureActive()) {
        handleKeyCapture();
    }
    if (reloadSettingsIfChanged(tickClock()) && applyLanguageSetting(tickClock())) {
        showInNewLanguage();
    }
    warnOfUnsavedSettings();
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
    resetNotices();
    resetLanguage();
    resetIndicator();
    resetMenuInput();
}

} // namespace kv
