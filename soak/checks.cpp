/*
 * Judges the plug-in after a frame, first from the live menu record, the settings in memory and
 * the native calls the host recorded, then from the settings file on disc. A failure travels up as
 * text, and an empty optional means that nothing is wrong. The file's last seen text is kept
 * between calls, so an unchanged file costs a read and a comparison but no parsing.
 */
#include "checks.h"

#include "backend/portable/local_path.h"
#include "settings/ini_text.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "standin/part_state.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kv::soak {

namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::optional<std::string> Checks::afterFrame() {
    ++frames_;
    if (auto failure = frameInvariants()) {
        return failure;
    }
    return settingsFile();
}

std::optional<std::string> Checks::frameInvariants() const {
    const auto items = static_cast<std::int32_t>(part::menu::record.menuItems.size());
    // An empty page passes with any selection. With 4 items, 0 to 3 pass and 4 fails.
    if (items != 0 &&
        (part::menu::record.menuSelection < 0 || part::menu::record.menuSelection >= items)) {
        return "menu selection " + std::to_string(part::menu::record.menuSelection) +
               " outside a page of " + std::to_string(items) + " items";
    }
    if (settings.timescale < 0 || settings.timescale > 100) {
        return "time scale " + std::to_string(settings.timescale);
    }
    for (const standin::NativeCallRecord& call : host_.frame().calls) {
        for (const standin::ArgValue& arg : call.args) {
            if (arg.kind == 'f' && std::isnan(arg.real)) {
                return "not a number passed: " + call.text();
            }
        }
        if (call.name == "SET_ENTITY_HEADING") {
            const float heading = call.floatArg(1);
            // Written as a negated range so that a NaN, which makes both comparisons false, fails
            // as well.
            if (!(heading >= 0.0f && heading <= 360.0f)) {
                return "heading outside 0 to 360: " + call.text();
            }
        }
    }
    return std::nullopt;
}

// "First Start" is left out: the running plug-in holds 0 in memory from its start-up on, while
// the file keeps what the last full save wrote.
std::optional<std::string> Checks::settingsFile() {
    if (!settingsPath()) {
        return "the plug-in has no settings file";
    }
    const std::optional<std::string> file = readFile(platform::localPath(*settingsPath()));
    if (!file) {
        return "the settings file cannot be read";
    }
    if (*file == lastFile_) {
        return std::nullopt;
    }
    // Remembered before the keys are compared, so a mismatch is reported once: the next call with
    // the same bytes returns early.
    lastFile_ = *file;
    ++writes_;
    for (const SettingKey& field : settingKeys) {
        if (std::strcmp(field.key, "First Start") == 0) {
            continue;
        }
        // Presence is asked for separately, because the default of 0 given to readInt below would
        // hide a missing key whose value in memory is 0.
        const std::optional<std::string> text = ini::findValue(*file, field.section, field.key);
        if (!text) {
            return std::string("the settings file lacks [") + field.section + "] " + field.key;
        }
        const std::uint32_t inFile = ini::readInt(*file, field.section, field.key, 0);
        if (inFile != field.read(settings)) {
            return std::string("[") + field.section + "] " + field.key + " is " + *text +
                   " in the file but " + std::to_string(field.read(settings)) + " in memory";
        }
    }
    return std::nullopt;
}

} // namespace kv::soak
