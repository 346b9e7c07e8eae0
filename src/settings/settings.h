#pragma once
// The settings record and its file. The record is written only here: every change goes through one
// of the functions below, which also change the file's text in memory at once and hand it to be
// written off the frame, as the player expects of a setting.
#include "base/owned.h"
#include "settings/setting_keys.h"
#include "settings/settings_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

namespace part::settings {

inline constinit Owned<Settings> owned{builtInSettings()};
inline constexpr Settings& record = writable(owned);

} // namespace part::settings

// The one settings record, alive from load to unload; read-only outside settings/.
inline constexpr const Settings& settings = *part::settings::owned;

// Where the settings file lives, or nothing when there is no documents folder.
const std::optional<std::string>& settingsPath();

// Sets the settings path to <documents>\Kronavell\config\slowmo.ini and creates its two folders;
// leaves it absent when there is no documents folder.
void buildSettingsPath();
// Reads every key, each with the field's current value as the default.
void loadSettings();
// Writes every key.
void saveSettings();
// Called once a tick: keeps the settings file (see file_keeper.h) and reads every key again, as
// loadSettings does, when somebody else has changed the file since the plug-in last wrote or read
// it (asked about once a second). When such an edit could not be read (another program holds the
// file), every value stays as it is and the changes the player makes meanwhile wait; once the file
// is read, they are set on its text and written. True when an edit was read in (the values may
// have changed).
bool reloadSettingsIfChanged(std::int32_t nowMs);

// Why a change of the player's has waited unwritten for ten seconds or more; none while every
// change reaches the file, or when only a read-only file (the player's choice) keeps it out.
enum class SaveTrouble {
    none,
    fileHeld,          // another program holds the file
    folderNotWritable, // the folder is missing or may not be written
    diskFull,          // the disc is full
    fileNotWritable    // anything else
};
SaveTrouble settingsSaveTrouble();

// Changes one setting and writes its key at once, as signed decimal text.
void changeSetting(std::int32_t Settings::*field, std::int32_t value);
void changeSetting(std::uint8_t Settings::*field, std::uint8_t value);
// Binds a hotkey to a key code and saves the whole file, as a key capture always has.
void rebindKey(std::uint32_t Settings::*field, std::uint32_t code);
// The welcome has been shown: the first-start flag clears and the whole file is saved.
void finishFirstStart();
// After start-up the first-start flag clears in memory only: the file keeps what the last save
// wrote.
void forgetFirstStart();
// "Reset Config": every setting back at its built-in value but the few it keeps, and saved.
void resetSettings();

// The record at its built-in values and no settings path, as at load.
void resetSettingsForLoad();

} // namespace kv
