#include "settings/file_text.h"

#include "platform/platform.h"
#include "settings/file_watch.h"
#include "settings/ini_text.h"

#include <utility>

namespace kv {

namespace {

struct HeldFile {
    ini::FileText file;
    bool readable = true; // a file that could not be read is left as it is
    bool changed = false; // changed since last handed over
};

HeldFile held;

} // namespace

void openSettingsFile(const std::string& path) {
    noteSettingsFileSeen(path);
    std::string bytes;
    held = HeldFile{};
    held.readable = platform::readFile(path, bytes) != platform::FileRead::unreadable;
    held.file = ini::decodeFile(bytes);
    startFileKeeper(path);
}

void takeInSettingsFile(EditedFile file) {
    held.file = std::move(file.text);
    held.readable = file.readable;
    held.changed = false;
}

std::uint32_t settingsFileInt(std::string_view section, std::string_view key,
                              std::int32_t defaultValue) {
    return ini::readNarrowInt(held.file.text, section, key, defaultValue);
}

void setSettingsFileValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string updated = ini::setNarrowValue(held.file.text, section, key, value);
    if (updated != held.file.text) {
        held.file.text = std::move(updated);
        held.changed = true;
    }
}

void storeSettingsFile() {
    if (!held.changed || !held.readable) {
        return;
    }
    held.changed = false;
    writeFileSoon(ini::encodeFile(held.file));
}

void writePendingSettingsFile() {
    settleFileWrites();
}

void resetSettingsFileText() {
    held = HeldFile{};
    resetFileKeeper();
}

} // namespace kv
