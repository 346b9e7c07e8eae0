#pragma once
// The settings file as the plug-in writes it: its keys in the order of a full save, with their
// built-in values. The tests under Wine build their expectations from this table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv::wine {

struct SettingsKey {
    const char* section;
    const char* key;
    std::int64_t builtIn;
};

inline constexpr auto settingsKeys = std::to_array<SettingsKey>({
    {"Keys", "Slow Down", 107},
    {"Keys", "Faster", 109},
    {"Keys", "Toggle Slowmo", 74},
    {"Keys", "Toggle Interface", 116},
    {"Keys", "Menu", 79},
    {"Keys", "Flash Mode", 90},
    {"Startup", "First Start", 1},
    {"Options", "Effect Intensity", 100},
    {"Options", "Slowmo Step", 5},
    {"Options", "Flash When Walking", 0},
    {"Options", "Key Cooldown", 100},
    {"Options", "Volume", 100},
    {"Options", "Particle FX", 1},
    {"Options", "Walk On Water", 0},
    {"Options", "Wall Running", 0},
    {"Options", "Camera Stearing", 0},
    {"Controller", "Slow Down", 4},
    {"Controller", "Faster", 8},
    {"Controller", "Toggle Slowmo", 128},
    {"Controller", "Flash Mode", 2},
    {"Menu", "Up", 104},
    {"Menu", "Down", 98},
    {"Menu", "Left", 100},
    {"Menu", "Right", 102},
    {"Menu", "Enter", 13},
    {"Debug", "HUD", 0},
    {"Saved", "Timescale", 100},
    {"Pad Menu", "Open Combo", 0},
    {"Slow Motion", "Ease", 0},
    {"Slow Motion", "While Aiming", 0},
    {"Language", "Language", 0},
});

// The values of all keys, in table order.
using SettingsValues = std::array<std::int64_t, settingsKeys.size()>;

inline SettingsValues builtInValues() {
    SettingsValues values{};
    for (std::size_t i = 0; i < settingsKeys.size(); ++i) {
        values[i] = settingsKeys[i].builtIn;
    }
    return values;
}

// The index of a key in the table; the table size when there is none.
inline std::size_t keyIndex(std::string_view section, std::string_view key) {
    for (std::size_t i = 0; i < settingsKeys.size(); ++i) {
        if (section == settingsKeys[i].section && key == settingsKeys[i].key) {
            return i;
        }
    }
    return settingsKeys.size();
}

// The text a full save writes into an empty file: every section once, CRLF line ends.
inline std::string fullSaveText(const SettingsValues& values) {
    std::string text;
    std::string_view section;
    for (std::size_t i = 0; i < settingsKeys.size(); ++i) {
        if (section != settingsKeys[i].section) {
            section = settingsKeys[i].section;
            text.append("[").append(section).append("]\r\n");
        }
        text.append(settingsKeys[i].key).append("=").append(std::to_string(values[i]));
        text.append("\r\n");
    }
    return text;
}

} // namespace kv::wine
