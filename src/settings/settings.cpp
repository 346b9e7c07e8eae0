#include "settings/settings.h"

#include "core/state.h"
#include "platform/platform.h"
#include "settings/file_watch.h"
#include "settings/setting_keys.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace kv {

Settings settings;

namespace {

// loadSettings reads the keys in the save order, except that "Camera Stearing" is read before
// "Wall Running" (positions 14 and 15 of the save order).
constexpr std::size_t wallRunningIndex = 14;
constexpr std::size_t cameraSteeringIndex = 15;
constexpr std::array<std::size_t, settingKeys.size()> readingOrder = [] {
    std::array<std::size_t, settingKeys.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::swap(order[wallRunningIndex], order[cameraSteeringIndex]);
    return order;
}();
static_assert(settingKeys[wallRunningIndex].flagField == &Settings::wallRunning);
static_assert(settingKeys[cameraSteeringIndex].flagField == &Settings::cameraSteering);

// Reads one key with the field's current value as the default, as GetPrivateProfileInt does.
void loadKey(const SettingKey& entry, const std::string& path) {
    const auto current = static_cast<std::int32_t>(entry.read(settings));
    entry.write(settings, platform::iniReadInt(entry.section, entry.key, current, path));
}

std::string valueText(const SettingKey& entry) {
    if (entry.unsignedField) {
        return std::to_string(settings.*entry.unsignedField);
    }
    if (entry.signedField) {
        return std::to_string(settings.*entry.signedField);
    }
    return std::to_string(static_cast<int>(settings.*entry.flagField));
}

} // namespace

void buildSettingsPath() {
    const std::optional<std::string> documents = platform::documentsFolder();
    if (!documents) {
        return;
    }
    std::string folder = *documents + "\\Kronavell\\";
    platform::createDirectory(folder);
    folder += "config\\";
    platform::createDirectory(folder);
    state.settingsPath = folder + "slowmo.ini";
}

// Without a settings path the values simply live in memory: nothing is read or written.
void loadSettings() {
    if (!state.settingsPath) {
        return;
    }
    for (const std::size_t index : readingOrder) {
        loadKey(settingKeys[index], *state.settingsPath);
    }
}

void saveSettings() {
    if (!state.settingsPath) {
        return;
    }
    for (const SettingKey& entry : settingKeys) {
        platform::iniWriteString(entry.section, entry.key, valueText(entry), *state.settingsPath);
    }
    noteSettingsFileSeen(*state.settingsPath);
}

void writeSetting(const std::string& section, const std::string& key, std::int32_t value) {
    if (!state.settingsPath) {
        return;
    }
    platform::iniWriteString(section, key, std::to_string(value), *state.settingsPath);
    noteSettingsFileSeen(*state.settingsPath);
}

bool reloadSettingsIfChanged(std::int32_t nowMs) {
    if (!state.settingsPath || !settingsFileChangedElsewhere(*state.settingsPath, nowMs)) {
        return false;
    }
    // "First Start" matters only at start-up, where it was read and dealt with: read again, the
    // welcome's 1 would come back into memory and go into the next full save.
    const std::int32_t firstStart = settings.firstStart;
    loadSettings();
    settings.firstStart = firstStart;
    return true;
}

void resetSettings(std::int32_t /*unused*/) {
    // cameraSteering, wallRunning, debugHud and timescale keep their values.
    const Settings builtIn;
    settings.keyCooldown = builtIn.keyCooldown;
    settings.firstStart = builtIn.firstStart;
    settings.slowmoStep = builtIn.slowmoStep;
    settings.effectIntensity = builtIn.effectIntensity;
    settings.volume = builtIn.volume;
    settings.padToggle = builtIn.padToggle;
    settings.padFast = builtIn.padFast;
    settings.padSlow = builtIn.padSlow;
    settings.padFlash = builtIn.padFlash;
    settings.flashWhenWalking = builtIn.flashWhenWalking;
    settings.particleFx = builtIn.particleFx;
    settings.walkOnWater = builtIn.walkOnWater;
    settings.keySlow = builtIn.keySlow;
    settings.keyFast = builtIn.keyFast;
    settings.keyToggle = builtIn.keyToggle;
    settings.keyInterface = builtIn.keyInterface;
    settings.keyMenu = builtIn.keyMenu;
    settings.keyFlash = builtIn.keyFlash;
    settings.menuKeyUp = builtIn.menuKeyUp;
    settings.menuKeyDown = builtIn.menuKeyDown;
    settings.menuKeyLeft = builtIn.menuKeyLeft;
    settings.menuKeyRight = builtIn.menuKeyRight;
    settings.menuKeyEnter = builtIn.menuKeyEnter;
    saveSettings();
}

} // namespace kv
