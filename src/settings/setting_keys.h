#pragma once
// The settings file's keys beside the fields of the settings record they hold, in the order of
// a full save. Loading and saving walk this table; tools that hold the file against the values in
// memory (the fuzz targets and the soak) use it too.
#include "settings/settings_record.h"

#include <array>
#include <cstdint>

namespace kv {

// One key of the file and the field it holds. Exactly one of the three field pointers is set:
// key codes and button masks are unsigned, flags are one byte, everything else is signed.
struct SettingKey {
    const char* section;
    const char* key;
    std::uint32_t Settings::*unsignedField = nullptr;
    std::int32_t Settings::*signedField = nullptr;
    std::uint8_t Settings::*flagField = nullptr;

    // The value in memory as the file holds it: 32 bits, signed fields as two's complement.
    std::uint32_t read(const Settings& s) const {
        if (unsignedField != nullptr) {
            return s.*unsignedField;
        }
        if (signedField != nullptr) {
            return static_cast<std::uint32_t>(s.*signedField);
        }
        return s.*flagField;
    }
    // Stores a value the way loading does: flags keep only 0 or 1.
    void write(Settings& s, std::uint32_t value) const {
        if (unsignedField != nullptr) {
            s.*unsignedField = value;
        } else if (signedField != nullptr) {
            s.*signedField = static_cast<std::int32_t>(value);
        } else {
            s.*flagField = value != 0 ? 1 : 0;
        }
    }
};

inline constexpr SettingKey unsignedKey(const char* section, const char* key,
                                        std::uint32_t Settings::*field) {
    return {section, key, field, nullptr, nullptr};
}
inline constexpr SettingKey signedKey(const char* section, const char* key,
                                      std::int32_t Settings::*field) {
    return {section, key, nullptr, field, nullptr};
}
inline constexpr SettingKey flagKey(const char* section, const char* key,
                                    std::uint8_t Settings::*field) {
    return {section, key, nullptr, nullptr, field};
}

// The file's sections and keys in the order a full save writes them. ("Camera Stearing" is
// spelled so in every file the plug-in has ever written.) Keys added later come after the first
// 27, in sections of their own, so files written before read the same.
inline constexpr std::array<SettingKey, 30> settingKeys{{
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
    unsignedKey("Pad Menu", "Open Combo", &Settings::padMenuCombo),
    signedKey("Slow Motion", "Ease", &Settings::slowmoEase),
    flagKey("Slow Motion", "While Aiming", &Settings::slowmoWhileAiming),
}};

} // namespace kv
