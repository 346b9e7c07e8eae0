/*
 * Holds one copy of the settings text, on which lookups and changes work without touching the
 * disc. A change that alters the text sets a flag, and storing hands the whole text to the keeper
 * when that flag is set. An edit the keeper could read replaces the copy, dropping changes not yet
 * stored.
 */
#include "settings/file_text.h"

#include "settings/ini_text.h"

#include <utility>

namespace kv {

namespace {

struct HeldText {
    FileContent file;
    bool changed = false; // changed since last handed over
};

HeldText held;

} // namespace

void openSettingsFile(const std::string& path) {
    held = HeldText{startFileKeeper(path)};
}

bool settingsFileRead() {
    // A missing file passes, so a first store can create it.
    return held.file.read != platform::FileRead::unreadable;
}

std::uint32_t settingsFileInt(std::string_view section, std::string_view key,
                              std::int32_t defaultValue) {
    return ini::readNarrowInt(held.file.text.text, section, key, defaultValue);
}

void setSettingsFileValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string updated = ini::setNarrowValue(held.file.text.text, section, key, value);
    // Setting a value the line already holds, spelled the same, causes no write.
    if (updated != held.file.text.text) {
        held.file.text.text = std::move(updated);
        held.changed = true;
    }
}

void storeSettingsFile() {
    // While the file is unreadable the flag stays set, until a later read replaces text and flag
    // together.
    if (!held.changed || !settingsFileRead()) {
        return;
    }
    held.changed = false;
    writeFileSoon(ini::encodeFile(held.file.text));
}

EditTakenIn takeInEditedSettingsFile(std::int32_t nowMs) {
    std::optional<FileContent> edited = keepSettingsFile(nowMs);
    if (!edited) {
        return EditTakenIn::none;
    }
    switch (edited->read) {
    case platform::FileRead::unreadable:
        held.file.read = platform::FileRead::unreadable;
        return EditTakenIn::unreadable;
    case platform::FileRead::missing:
        // The flag starts false again, so a removed file is not written back until a value is set.
        held = HeldText{std::move(*edited)};
        return EditTakenIn::gone;
    case platform::FileRead::read:
        break;
    }
    held = HeldText{std::move(*edited)};
    return EditTakenIn::read;
}

void writeSettingsFileNow() {
    settleFileWrites();
}

void resetSettingsFileText() {
    held = HeldText{};
    resetFileKeeper();
}

} // namespace kv
