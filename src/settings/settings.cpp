#include "settings/settings.h"

#include "platform/platform.h"
#include "settings/file_text.h"
#include "settings/file_watch.h"
#include "settings/setting_keys.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace kv {

namespace {

using part::settings::path;
using part::settings::record;

// Reads one key with the field's current value as the default, as GetPrivateProfileInt does.
void loadKey(const SettingKey& entry) {
    const auto current = static_cast<std::int32_t>(entry.read(settings));
    entry.write(record, settingsFileInt(entry.section, entry.key, current));
}

// Reads every key from the text in memory.
void loadKeys() {
    for (const SettingKey& entry : settingKeys) {
        loadKey(entry);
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

// The key of a signed or flag field in the table (key codes and masks change through rebindKey,
// which saves every key).
template <class Field> const SettingKey& keyOf(Field field) {
    static_assert(std::is_same_v<Field, std::int32_t Settings::*> ||
                  std::is_same_v<Field, std::uint8_t Settings::*>);
    for (const SettingKey& entry : settingKeys) {
        if constexpr (std::is_same_v<Field, std::int32_t Settings::*>) {
            if (entry.signedField == field) {
                return entry;
            }
        } else {
            if (entry.flagField == field) {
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
    setSettingsFileValue(entry.section, entry.key, std::to_string(value));
    storeSettingsFile();
}

// The settings "Reset Config" leaves as they are: the wall run and the camera steering, the
// debug HUD, the slow-motion strength, and the later sections the menu does not show (the pad's
// menu combination, the ease, slow motion while aiming). Every other setting, one added later
// included, goes back to its built-in value.
void keepOnReset(const Settings& before, Settings& after) {
    after.wallRunning = before.wallRunning;
    after.cameraSteering = before.cameraSteering;
    after.debugHud = before.debugHud;
    after.timescale = before.timescale;
    after.padMenuCombo = before.padMenuCombo;
    after.slowmoEase = before.slowmoEase;
    after.slowmoWhileAiming = before.slowmoWhileAiming;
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
    openSettingsFile(*path);
    loadKeys();
}

void saveSettings() {
    if (!path) {
        return;
    }
    for (const SettingKey& entry : settingKeys) {
        setSettingsFileValue(entry.section, entry.key, valueText(entry));
    }
    storeSettingsFile();
}

const std::optional<std::string>& settingsPath() {
    return path;
}

void reloadSettingsIfChanged(std::int32_t nowMs) {
    std::optional<EditedFile> edited = keepSettingsFile(nowMs);
    if (!edited) {
        return;
    }
    const bool gone = edited->gone;
    takeInSettingsFile(std::move(*edited));
    if (gone) {
        // Nothing to read: every key would give the value it has. The next change writes a file
        // that holds only what it sets, as the Windows functions would.
        return;
    }
    // "First Start" matters only at start-up, where it was read and dealt with: read again, the
    // welcome's 1 would come back into memory and go into the next full save.
    const std::int32_t firstStart = record.firstStart;
    loadKeys();
    record.firstStart = firstStart;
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
    resetSettingsFileText();
    resetSettingsFileWatch();
}

void resetSettings() {
    Settings fresh;
    keepOnReset(record, fresh);
    record = fresh;
    saveSettings();
}

} // namespace kv
