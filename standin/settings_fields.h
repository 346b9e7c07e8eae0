/*
 * Lets a tool loop over the settings and treat each one as a 32-bit word, whatever type its field
 * has. Every entry of settingFields pairs a section and key with a pointer to a member of
 * Settings; the three builder functions put that pointer in the slot for its type, and read and
 * write choose the slot that is filled. The table holds no values itself: the caller passes the
 * record to work on.
 */
#pragma once
// The settings file's 27 keys beside the fields of the settings record they hold, in the order of
// a full save: for tools that hold the file against the values in memory (the fuzz targets and
// the soak).
#include "settings/settings.h"

#include <array>
#include <cstdint>

namespace kv::standin {

// Exactly one of the three member pointers must be set. Both methods test the first two and take
// the flag for granted, so an entry with none set would go through a null member pointer. Section
// and key identify a setting only together: "Slow Down" stands under both Keys and Controller.
struct SettingField {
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
            // A field of -1 reads as 4294967295, and write turns that word back into -1.
            return static_cast<std::uint32_t>(s.*signedField);
        }
        // The byte is widened as it stands: a 2 in memory reads as 2, so a flag that is not 0 or 1
        // remains visible.
        return s.*flagField;
    }
    // Stores a value the way the plug-in would: flags keep only 0 or 1.
    void write(Settings& s, std::uint32_t value) const {
        if (unsignedField != nullptr) {
            s.*unsignedField = value;
        } else if (signedField != nullptr) {
            s.*signedField = static_cast<std::int32_t>(value);
        } else {
            // A 5 is stored as 1 and reads back as 1, so flags are the one kind where a written
            // value may not come back unchanged.
            s.*flagField = value != 0 ? 1 : 0;
        }
    }
};

// The builders fill the members by position, so their null pointers must follow the order in which
// SettingField declares its fields.
inline constexpr SettingField unsignedSetting(const char* section, const char* key,
                                              std::uint32_t Settings::*field) {
    return {section, key, field, nullptr, nullptr};
}
inline constexpr SettingField signedSetting(const char* section, const char* key,
                                            std::int32_t Settings::*field) {
    return {section, key, nullptr, field, nullptr};
}
inline constexpr SettingField flagSetting(const char* section, const char* key,
                                          std::uint8_t Settings::*field) {
    return {section, key, nullptr, nullptr, field};
}

// The size is written out: an entry too many does not compile, but one too few leaves a last
// element with null names and pointers, so change the number along with the list.
inline constexpr std::array<SettingField, 27> settingFields{{
    unsignedSetting("Keys", "Slow Down", &Settings::keySlow),
    unsignedSetting("Keys", "Faster", &Settings::keyFast),
    unsignedSetting("Keys", "Toggle Slowmo", &Settings::keyToggle),
    unsignedSetting("Keys", "Toggle Interface", &Settings::keyInterface),
    unsignedSetting("Keys", "Menu", &Settings::keyMenu),
    unsignedSetting("Keys", "Flash Mode", &Settings::keyFlash),
    signedSetting("Startup", "First Start", &Settings::firstStart),
    signedSetting("Options", "Effect Intensity", &Settings::effectIntensity),
    signedSetting("Options", "Slowmo Step", &Settings::slowmoStep),
    signedSetting("Options", "Flash When Walking", &Settings::flashWhenWalking),
    signedSetting("Options", "Key Cooldown", &Settings::keyCooldown),
    signedSetting("Options", "Volume", &Settings::volume),
    signedSetting("Options", "Particle FX", &Settings::particleFx),
    flagSetting("Options", "Walk On Water", &Settings::walkOnWater),
    flagSetting("Options", "Wall Running", &Settings::wallRunning),
    flagSetting("Options", "Camera Stearing", &Settings::cameraSteering),
    unsignedSetting("Controller", "Slow Down", &Settings::padSlow),
    unsignedSetting("Controller", "Faster", &Settings::padFast),
    unsignedSetting("Controller", "Toggle Slowmo", &Settings::padToggle),
    unsignedSetting("Controller", "Flash Mode", &Settings::padFlash),
    unsignedSetting("Menu", "Up", &Settings::menuKeyUp),
    unsignedSetting("Menu", "Down", &Settings::menuKeyDown),
    unsignedSetting("Menu", "Left", &Settings::menuKeyLeft),
    unsignedSetting("Menu", "Right", &Settings::menuKeyRight),
    unsignedSetting("Menu", "Enter", &Settings::menuKeyEnter),
    flagSetting("Debug", "HUD", &Settings::debugHud),
    signedSetting("Saved", "Timescale", &Settings::timescale),
}};

} // namespace kv::standin
