#include "settings/settings.h"

#include "platform/platform.h"
#include "settings/file_watch.h"
#include "settings/setting_keys.h"
#include "settings/settings_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace kv {

namespace settingsfile {

std::optional<std::string> path;

} // namespace settingsfile

namespace {

using settingsfile::path;
using settingsfile::record;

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
    entry.write(record, platform::iniReadInt(entry.section, entry.key, current, path));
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

// The key of a field in the table.
template <class Field> const SettingKey& keyOf(Field field) {
    for (const SettingKey& entry : settingKeys) {
        if constexpr (std::is_same_v<Field, std::int32_t Settings::*>) {
            if (entry.signedField == field) {
                return entry;
            }
        } else if constexpr (std::is_same_v<Field, std::uint8_t Settings::*>) {
            if (entry.flagField == field) {
                return entry;
            }
        } else {
            if (entry.unsignedField == field) {
                return entry;
            }
        }
    }
    return settingKeys.front(); // every field has a key: not reached
}

void writeKey(const SettingKey& entry, std::int32_t value) {
    if (!path) {
        return;
    }
    platform::iniWriteString(entry.section, entry.key, std::to_string(value), *path);
    noteSettingsFileSeen(*path);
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
    path = folder + "slowmo.ini";
}

// Without a settings path the values simply live in memory: nothing is read or written.
void loadSettings() {
    if (!path) {
        return;
    }
    for (const std::size_t index : readingOrder) {
        loadKey(settingKeys[index], *path);
    }
}

void saveSettings() {
    if (!path) {
        return;
    }
    for (const SettingKey& entry : settingKeys) {
        platform::iniWriteString(entry.section, entry.key, valueText(entry), *path);
    }
    noteSettingsFileSeen(*path);
}

const std::optional<std::string>& settingsPath() {
    return path;
}

bool reloadSettingsIfChanged(std::int32_t nowMs) {
    if (!path || !settingsFileChangedElsewhere(*path, nowMs)) {
        return false;
    }
    // "First Start" matters only at start-up, where it was read and dealt with: read again, the
    // welcome's 1 would come back into memory and go into the next full save.
    const std::int32_t firstStart = record.firstStart;
    loadSettings();
    record.firstStart = firstStart;
    return true;
}

void changeSetting(std::int32_t Settings::*field, std::int32_t value) {
    record.*field = value;
    writeKey(keyOf(field), value);
}

void changeSetting(std::uint8_t Settings::*field, std::uint8_t value) {
    record.*field = value;
    writeKey(keyOf(field), value);
}

void rebindKey(std::uint32_t Settings::*field, std::uint32_t code) {
    record.*field = code;
    saveSettings();
}

void finishFirstStart() {
    record.firstStart = 0;
    saveSettings();
}

void forgetFirstStart() {
    record.firstStart = 0;
}

void resetSettingsForLoad() {
    record = Settings{};
    path.reset();
}

void resetSettings() {
    // cameraSteering, wallRunning, debugHud and timescale keep their values.
    const Settings builtIn;
    record.keyCooldown = builtIn.keyCooldown;
    record.firstStart = builtIn.firstStart;
    record.slowmoStep = builtIn.slowmoStep;
    record.effectIntensity = builtIn.effectIntensity;
    record.volume = builtIn.volume;
    record.padToggle = builtIn.padToggle;
    record.padFast = builtIn.padFast;
    record.padSlow = builtIn.padSlow;
    record.padFlash = builtIn.padFlash;
    record.flashWhenWalking = builtIn.flashWhenWalking;
    record.particleFx = builtIn.particleFx;
    record.walkOnWater = builtIn.walkOnWater;
    record.keySlow = builtIn.keySlow;
    record.keyFast = builtIn.keyFast;
    record.keyToggle = builtIn.keyToggle;
    record.keyInterface = builtIn.keyInterface;
    record.keyMenu = builtIn.keyMenu;
    record.keyFlash = builtIn.keyFlash;
    record.menuKeyUp = builtIn.menuKeyUp;
    record.menuKeyDown = builtIn.menuKeyDown;
    record.menuKeyLeft = builtIn.menuKeyLeft;
    record.menuKeyRight = builtIn.menuKeyRight;
    record.menuKeyEnter = builtIn.menuKeyEnter;
    saveSettings();
}

} // namespace kv
