#include "settings/settings.h"

#include "platform/platform.h"
#include "settings/file_text.h"
#include "settings/setting_keys.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace kv {

namespace {

using part::settings::record;

// Where the settings file lives, or nothing when there is no documents folder.
std::optional<std::string> path;

// A change of the player's that has not reached the file this long is told of.
constexpr std::int32_t unsavedWarningMs = 10000;

// The values in force when the file last could not be read, while it cannot: what differs from
// them is what the player changed meanwhile, set on the file's text once it is read.
std::optional<Settings> valuesWhenUnread;
// Since when (process clock) a change has waited unwritten, and why it waits, once it has waited
// long enough to tell.
std::optional<std::int32_t> unsavedSinceMs;
SaveTrouble saveTrouble = SaveTrouble::none;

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

bool changedWhileUnread() {
    if (!valuesWhenUnread) {
        return false;
    }
    for (const SettingKey& entry : settingKeys) {
        if (entry.read(record) != entry.read(*valuesWhenUnread)) {
            return true;
        }
    }
    return false;
}

// Once the file is read again, what the player changed while it could not be read is set on its
// text: those keys keep the game's values, every other key and line is the file's.
void setChangesMadeWhileUnread() {
    if (!valuesWhenUnread) {
        return;
    }
    for (const SettingKey& entry : settingKeys) {
        if (entry.read(record) != entry.read(*valuesWhenUnread)) {
            setSettingsFileValue(entry.section, entry.key, valueText(entry));
        }
    }
    valuesWhenUnread.reset();
}

SaveTrouble troubleOf(platform::FileWrite lastTry) {
    switch (lastTry) {
    case platform::FileWrite::busy:
        return SaveTrouble::fileHeld;
    case platform::FileWrite::noFolder:
    case platform::FileWrite::folderNotWritable:
        return SaveTrouble::folderNotWritable;
    case platform::FileWrite::diskFull:
        return SaveTrouble::diskFull;
    case platform::FileWrite::failed:
        return SaveTrouble::fileNotWritable;
    case platform::FileWrite::written:
    case platform::FileWrite::readOnly:
        break;
    }
    return SaveTrouble::none;
}

// Follows how long a change has waited unwritten, in the keeper or here while the file cannot be
// read, and why.
void followUnsavedChanges(std::int32_t nowMs) {
    const FileWriteWait write = settingsFileWriteWait();
    const bool heldBack = changedWhileUnread();
    if (!write.waiting && !heldBack) {
        unsavedSinceMs.reset();
        saveTrouble = SaveTrouble::none;
        return;
    }
    if (!unsavedSinceMs) {
        unsavedSinceMs = nowMs;
    }
    const auto waitedMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowMs) -
                                                    static_cast<std::uint32_t>(*unsavedSinceMs));
    if (waitedMs >= unsavedWarningMs) {
        saveTrouble = heldBack ? SaveTrouble::fileHeld : troubleOf(write.lastTry);
    }
}

void writeKey(const SettingKey& entry, std::int32_t value) {
    if (!path) {
        return;
    }
    setSettingsFileValue(entry.section, entry.key, std::to_string(value));
    storeSettingsFile();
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
    if (!settingsFileRead()) {
        // The built-in values stay in force; the first read that works takes the file in.
        valuesWhenUnread = record;
    }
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

bool reloadSettingsIfChanged(std::int32_t nowMs) {
    bool read = false;
    switch (takeInEditedSettingsFile(nowMs)) {
    case EditTakenIn::none:
        break;
    case EditTakenIn::unreadable:
        // Every value stays as it is, and the changes made from now on wait for the file.
        if (!valuesWhenUnread) {
            valuesWhenUnread = record;
        }
        break;
    case EditTakenIn::gone:
        // Nothing to read: every key would give the value it has.
        setChangesMadeWhileUnread();
        storeSettingsFile();
        break;
    case EditTakenIn::read: {
        // "First Start" matters only at start-up, where it was read and dealt with: read again,
        // the welcome's 1 would come back into memory and go into the next full save.
        const std::int32_t firstStart = record.firstStart;
        setChangesMadeWhileUnread();
        loadKeys();
        record.firstStart = firstStart;
        storeSettingsFile();
        read = true;
        break;
    }
    }
    followUnsavedChanges(nowMs);
    return read;
}

SaveTrouble settingsSaveTrouble() {
    return saveTrouble;
}

void changeSetting(std::int32_t Settings::*field, std::int32_t value) {
    record.*field = value;
    writeKey(settingKeyOf(field), value);
}

void changeSetting(std::uint8_t Settings::*field, std::uint8_t value) {
    record.*field = value;
    writeKey(settingKeyOf(field), value);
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
    record = builtInSettings();
    path.reset();
    valuesWhenUnread.reset();
    unsavedSinceMs.reset();
    saveTrouble = SaveTrouble::none;
    resetSettingsFileText();
}

void resetSettings() {
    for (const SettingKey& row : settingKeys) {
        if (!row.keptOnReset) {
            row.write(record, row.builtIn);
        }
    }
    saveSettings();
}

} // namespace kv
