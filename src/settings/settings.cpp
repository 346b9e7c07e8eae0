#include "settings/settings.h"

#include "core/state.h"
#include "platform/platform.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace kv {

Settings settings;

namespace {

// One key of the file and the field it holds. Exactly one of the three field pointers is set:
// key codes and button masks are unsigned, flags are one byte, everything else is signed.
struct SettingKey {
    const char* section;
    const char* key;
    std::uint32_t Settings::*unsignedField = nullptr;
    std::int32_t Settings::*signedField = nullptr;
    std::uint8_t Settings::*flagField = nullptr;
};

constexpr SettingKey unsignedKey(const char* section, const char* key,
                                 std::uint32_t Settings::*field) {
    return {section, key, field, nullptr, nullptr};
}
constexpr SettingKey signedKey(const char* section, const char* key,
                               std::int32_t Settings::*field) {
    return {section, key, nullptr, field, nullptr};
}
constexpr SettingKey flagKey(const char* section, const char* key, std::uint8_t Settings::*field) {
    return {section, key, nullptr, nullptr, field};
}

// The file's sections and keys in the order a full save writes them. ("Camera Stearing" is
// spelled so in every file the plug-in has ever written.)
constexpr std::array<SettingKey, 27> settingKeys{{
    unsignedKey("Keys", "Slow Down", &Settings::keySlow),
    unsignedKey("Keys", "Faster", &Settings::keyFast),
    unsignedKey("Keys", "Toggle Slowmo", &Settings::keyToggle),
    unsignedKey("Keys", "Toggle Interface", &Settings::keyInterface),
    unsignedKey("Keys", "Menu", &Settings::keyMenu),
    unsignedKey("Keys", "Flash Mode", &Settings::keyFlash),
    signedKey("Startup", "First Start", &Settings::firstStart),
    signedKey("Options", "Effect Intensity", &Settings::effectIntensity),
    signedKey("Options", "Slowmo Step", &Settings::slowmoStep),
    signedKey("Options", "Flash When Walking", &Settings::flashWhenWalking),
    signedKey("Options", "Key Cooldown", &Settings::keyCooldown),
    signedKey("Options", "Volume", &Settings::volume),
    signedKey("Options", "Particle FX", &Settings::particleFx),
    flagKey("Options", "Walk On Water", &Settings::walkOnWater),
    flagKey("Options", "Wall Running", &Settings::wallRunning),
    flagKey("Options", "Camera Stearing", &Settings::cameraSteering),
    unsignedKey("Controller", "Slow Down", &Settings::padSlow),
    unsignedKey("Controller", "Faster", &Settings::padFast),
    unsignedKey("Controller", "Toggle Slowmo", &Settings::padToggle),
    unsignedKey("Controller", "Flash Mode", &Settings::padFlash),
    unsignedKey("Menu", "Up", &Settings::menuKeyUp),
    unsignedKey("Menu", "Down", &Settings::menuKeyDown),
    unsignedKey("Menu", "Left", &Settings::menuKeyLeft),
    unsignedKey("Menu", "Right", &Settings::menuKeyRight),
    unsignedKey("Menu", "Enter", &Settings::menuKeyEnter),
    flagKey("Debug", "HUD", &Settings::debugHud),
    signedKey("Saved", "Timescale", &Settings::timescale),
}};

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

void loadKey(const SettingKey& entry, const std::string& path) {
    if (entry.unsignedField) {
        std::uint32_t& field = settings.*entry.unsignedField;
        field =
            platform::iniReadInt(entry.section, entry.key, static_cast<std::int32_t>(field), path);
    } else if (entry.signedField) {
        std::int32_t& field = settings.*entry.signedField;
        field =
            static_cast<std::int32_t>(platform::iniReadInt(entry.section, entry.key, field, path));
    } else {
        std::uint8_t& field = settings.*entry.flagField;
        field = platform::iniReadInt(entry.section, entry.key, field, path) != 0 ? 1 : 0;
    }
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
}

void writeSetting(const std::string& section, const std::string& key, std::int32_t value) {
    if (!state.settingsPath) {
        return;
    }
    platform::iniWriteString(section, key, std::to_string(value), *state.settingsPath);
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
