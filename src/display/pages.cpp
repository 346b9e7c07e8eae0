#include "display/pages.h"

#include "display/contact.h"
#include "display/key_bindings.h"
#include "display/key_capture.h"
#include "display/menu.h"
#include "display/toggles.h"
#include "settings/settings.h"

#include <string>

namespace kv {

namespace {

constexpr std::int32_t plainAction = -1;
constexpr std::int32_t valueItem = 0;

void addValueItem(const char* prefix, std::int32_t value) {
    addMenuItem(prefix + std::to_string(value), true, nullptr, valueItem);
}

void addKeyItem(KeyBindingId id) {
    addMenuItem(keyItemLabel(id), false, startKeyCapture, static_cast<std::int32_t>(id));
}

} // namespace

void showMainPage(std::int32_t /*unused*/) {
    startMenuPage();
    addMenuItem("Mod Settings", false, showModSettingsPage, plainAction);
    addMenuItem("Key Settings", false, showKeySettingsPage, plainAction);
    addMenuItem("Flash Settings", false, showFlashSettingsPage, plainAction);
    addMenuItem("Reset Config", false, resetSettings, plainAction);
    addMenuItem("Contact / Bug Reporting", false, openContact, plainAction);
}

void showModSettingsPage(std::int32_t /*unused*/) {
    startMenuPage();
    addValueItem("Slowmo Step: ", settings.slowmoStep);
    addValueItem("Key Sensitivity: ", settings.keyCooldown);
    addValueItem("Sound Volume: ", settings.volume);
    addMenuItem("Main Menu", false, showMainPage, plainAction);
}

void showKeySettingsPage(std::int32_t /*unused*/) {
    startMenuPage();
    addKeyItem(KeyBindingId::keyToggle);
    addKeyItem(KeyBindingId::keySlow);
    addKeyItem(KeyBindingId::keyFast);
    addKeyItem(KeyBindingId::keyInterface);
    addKeyItem(KeyBindingId::keyMenu);
    addKeyItem(KeyBindingId::keyFlash);
    addMenuItem("Main Menu", false, showMainPage, plainAction);
}

void showFlashSettingsPage(std::int32_t /*unused*/) {
    startMenuPage();
    addValueItem("Effect Intensity: ", settings.effectIntensity);
    // The setting says whether Flash mode also acts at walking pace; the menu asks the opposite.
    addMenuItem(std::string("Flash Sprint-Only: ") + yesNo(settings.flashWhenWalking != 1), false,
                toggleFlashWhenWalking, plainAction);
    addMenuItem(std::string("Particle Effects: ") + yesNo(settings.particleFx == 1), false,
                toggleParticleFx, plainAction);
    addMenuItem(std::string("Run On Water: ") + yesNo(settings.walkOnWater != 0), false,
                toggleWalkOnWater, plainAction);
    addMenuItem(std::string("Wall Running: ") + yesNo(settings.wallRunning != 0), false,
                toggleWallRunning, plainAction);
    addMenuItem(std::string("Turn With Camera: ") + yesNo(settings.cameraSteering != 0), false,
                toggleCameraSteering, plainAction);
    addMenuItem("Main Menu", false, showMainPage, plainAction);
}

} // namespace kv
