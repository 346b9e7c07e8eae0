#pragma once
// Every setting as one row: the file's section and key, the field of the settings record it fills,
// its built-in value, the range its menu value row keeps it in (where it has one) and whether
// "Reset Config" leaves it as it is. Loading, saving, the reset, the record at load and every
// count are made from this table; the fuzz seeds (fuzz/make_seeds.py) are made from it too.
//
// A new setting is a field in settings_record.h and a row here, after the others, in a section of
// its own after the ones that files already hold (so a file written before reads the same); its
// menu row, where it has one, goes in menu/page_rows.cpp.
#include "platform/pad_buttons.h"
#include "settings/settings_record.h"

#include <array>
#include <cstdint>

namespace kv {

// The range a menu value row keeps a setting in; loading takes any value.
struct SettingRange {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
};

struct SettingKey {
    const char* section = nullptr;
    const char* key = nullptr;
    // Exactly one field is set: key codes and button masks are unsigned, flags are one byte,
    // everything else is signed.
    std::uint32_t Settings::*unsignedField = nullptr;
    std::int32_t Settings::*signedField = nullptr;
    std::uint8_t Settings::*flagField = nullptr;
    // The value at load and after "Reset Config", as the file holds it (signed fields as two's
    // complement).
    std::uint32_t builtIn = 0;
    bool hasRange = false;
    SettingRange range;
    bool keptOnReset = false;

    // The value in memory as the file holds it: 32 bits, signed fields as two's complement.
    constexpr std::uint32_t read(const Settings& s) const {
        if (unsignedField != nullptr) {
            return s.*unsignedField;
        }
        if (signedField != nullptr) {
            return static_cast<std::uint32_t>(s.*signedField);
        }
        return s.*flagField;
    }
    // Stores a value the way loading does: flags keep only 0 or 1.
    constexpr void write(Settings& s, std::uint32_t value) const {
        if (unsignedField != nullptr) {
            s.*unsignedField = value;
        } else if (signedField != nullptr) {
            s.*signedField = static_cast<std::int32_t>(value);
        } else {
            s.*flagField = value != 0 ? 1 : 0;
        }
    }

    // The row with the range its menu value row keeps it in.
    constexpr SettingKey inRange(std::int32_t minimum, std::int32_t maximum) const {
        SettingKey row = *this;
        row.hasRange = true;
        row.range = {minimum, maximum};
        return row;
    }
    // The row of a setting that "Reset Config" leaves as it is.
    constexpr SettingKey keptByReset() const {
        SettingKey row = *this;
        row.keptOnReset = true;
        return row;
    }
};

// Key codes and button masks.
constexpr SettingKey unsignedKey(const char* section, const char* key,
                                 std::uint32_t Settings::*field, std::uint32_t builtIn) {
    SettingKey row;
    row.section = section;
    row.key = key;
    row.unsignedField = field;
    row.builtIn = builtIn;
    return row;
}
constexpr SettingKey signedKey(const char* section, const char* key, std::int32_t Settings::*field,
                               std::int32_t builtIn) {
    SettingKey row;
    row.section = section;
    row.key = key;
    row.signedField = field;
    row.builtIn = static_cast<std::uint32_t>(builtIn);
    return row;
}
constexpr SettingKey flagKey(const char* section, const char* key, std::uint8_t Settings::*field,
                             std::uint8_t builtIn) {
    SettingKey row;
    row.section = section;
    row.key = key;
    row.flagField = field;
    row.builtIn = builtIn;
    return row;
}

// The file's sections and keys in the order a full save writes them. ("Camera Stearing" is
// spelled so in every file the plug-in has ever written.)
inline constexpr auto settingKeys = std::to_array<SettingKey>({
    unsignedKey("Keys", "Slow Down", &Settings::keySlow, 107),             // keypad plus
    unsignedKey("Keys", "Faster", &Settings::keyFast, 109),                // keypad minus
    unsignedKey("Keys", "Toggle Slowmo", &Settings::keyToggle, 74),        // J
    unsignedKey("Keys", "Toggle Interface", &Settings::keyInterface, 116), // F5
    unsignedKey("Keys", "Menu", &Settings::keyMenu, 79),                   // O
    unsignedKey("Keys", "Flash Mode", &Settings::keyFlash, 90),            // Z
    signedKey("Startup", "First Start", &Settings::firstStart, 1),
    signedKey("Options", "Effect Intensity", &Settings::effectIntensity, 100).inRange(0, 200),
    signedKey("Options", "Slowmo Step", &Settings::slowmoStep, 5).inRange(1, 100),
    signedKey("Options", "Flash When Walking", &Settings::flashWhenWalking, 0),
    signedKey("Options", "Key Cooldown", &Settings::keyCooldown, 100).inRange(0, 200),
    signedKey("Options", "Volume", &Settings::volume, 100).inRange(0, 100),
    signedKey("Options", "Particle FX", &Settings::particleFx, 1),
    flagKey("Options", "Walk On Water", &Settings::walkOnWater, 0),
    flagKey("Options", "Wall Running", &Settings::wallRunning, 0).keptByReset(),
    flagKey("Options", "Camera Stearing", &Settings::cameraSteering, 0).keptByReset(),
    unsignedKey("Controller", "Slow Down", &Settings::padSlow, pad::dpadLeft),
    unsignedKey("Controller", "Faster", &Settings::padFast, pad::dpadRight),
    unsignedKey("Controller", "Toggle Slowmo", &Settings::padToggle, pad::rightThumb),
    unsignedKey("Controller", "Flash Mode", &Settings::padFlash, pad::dpadDown),
    unsignedKey("Menu", "Up", &Settings::menuKeyUp, 104),       // keypad 8
    unsignedKey("Menu", "Down", &Settings::menuKeyDown, 98),    // keypad 2
    unsignedKey("Menu", "Left", &Settings::menuKeyLeft, 100),   // keypad 4
    unsignedKey("Menu", "Right", &Settings::menuKeyRight, 102), // keypad 6
    unsignedKey("Menu", "Enter", &Settings::menuKeyEnter, 13),  // Return
    flagKey("Debug", "HUD", &Settings::debugHud, 0).keptByReset(),
    signedKey("Saved", "Timescale", &Settings::timescale, 100).keptByReset(),
    // Added later, in sections of their own; the menu does not show them, so the reset keeps them.
    unsignedKey("Pad Menu", "Open Combo", &Settings::padMenuCombo, 0).keptByReset(),
    signedKey("Slow Motion", "Ease", &Settings::slowmoEase, 0).keptByReset(),
    flagKey("Slow Motion", "While Aiming", &Settings::slowmoWhileAiming, 0).keptByReset(),
    signedKey("Language", "Language", &Settings::language, 0).keptByReset(),
});

// The record as it is at load: every field at its built-in value.
constexpr Settings builtInSettings() {
    Settings settings;
    for (const SettingKey& row : settingKeys) {
        row.write(settings, row.builtIn);
    }
    return settings;
}

// The row of a field (every field has one).
constexpr const SettingKey& settingKeyOf(std::int32_t Settings::*field) {
    for (const SettingKey& row : settingKeys) {
        if (row.signedField == field) {
            return row;
        }
    }
    return settingKeys.front();
}
constexpr const SettingKey& settingKeyOf(std::uint8_t Settings::*field) {
    for (const SettingKey& row : settingKeys) {
        if (row.flagField == field) {
            return row;
        }
    }
    return settingKeys.front();
}

} // namespace kv
