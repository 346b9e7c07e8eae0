#include "menu/page_rows.h"

#include "menu/key_bindings.h"
#include "settings/settings.h"

#include <algorithm>
#include <array>
#include <string>

namespace kv {

namespace {

constexpr PageRow link(MenuPage page, const char* label, Link target) {
    PageRow row;
    row.page = page;
    row.kind = RowKind::link;
    row.label = label;
    row.link = target;
    return row;
}

// A value row keeps its setting in the range of the setting's own row (settings/setting_keys.h).
constexpr PageRow value(MenuPage page, const char* prefix, std::int32_t Settings::*setting,
                        Feedback feedback = Feedback::navigationSound) {
    PageRow row;
    row.page = page;
    row.kind = RowKind::value;
    row.label = prefix;
    row.number = setting;
    row.minimum = settingKeyOf(setting).range.minimum;
    row.maximum = settingKeyOf(setting).range.maximum;
    row.feedback = feedback;
    return row;
}

constexpr PageRow onOff(const char* prefix) {
    PageRow row;
    row.page = MenuPage::flashSettings;
    row.kind = RowKind::onOff;
    row.label = prefix;
    return row;
}

constexpr PageRow option(const char* prefix, std::int32_t Settings::*setting) {
    PageRow row = onOff(prefix);
    row.option = setting;
    return row;
}

constexpr PageRow flag(const char* prefix, std::uint8_t Settings::*setting) {
    PageRow row = onOff(prefix);
    row.flag = setting;
    return row;
}

constexpr PageRow askingTheOpposite(PageRow row) {
    row.yesWhenOff = true;
    return row;
}

constexpr PageRow flippedTo(const char* prefix, PageRow row) {
    row.flippedLabel = prefix;
    return row;
}

constexpr PageRow key(KeyBindingId binding) {
    PageRow row;
    row.page = MenuPage::keySettings;
    row.kind = RowKind::key;
    row.binding = binding;
    return row;
}

// Every page's rows, top to bottom.
constexpr std::array rows{
    link(MenuPage::main, "Mod Settings", Link::modSettingsPage),
    link(MenuPage::main, "Key Settings", Link::keySettingsPage),
    link(MenuPage::main, "Flash Settings", Link::flashSettingsPage),
    link(MenuPage::main, "Reset Config", Link::resetConfig),
    link(MenuPage::main, "Contact / Bug Reporting", Link::contact),

    value(MenuPage::modSettings, "Slowmo Step: ", &Settings::slowmoStep),
    value(MenuPage::modSettings, "Key Sensitivity: ", &Settings::keyCooldown),
    // The volume item lets the player hear the new loudness.
    value(MenuPage::modSettings, "Sound Volume: ", &Settings::volume, Feedback::testSound),
    link(MenuPage::modSettings, "Main Menu", Link::mainPage),

    key(KeyBindingId::keyToggle),
    key(KeyBindingId::keySlow),
    key(KeyBindingId::keyFast),
    key(KeyBindingId::keyInterface),
    key(KeyBindingId::keyMenu),
    key(KeyBindingId::keyFlash),
    link(MenuPage::keySettings, "Main Menu", Link::mainPage),

    value(MenuPage::flashSettings, "Effect Intensity: ", &Settings::effectIntensity),
    // The setting says whether Flash mode also acts at walking pace; the menu asks the opposite.
    askingTheOpposite(option("Flash Sprint-Only: ", &Settings::flashWhenWalking)),
    option("Particle Effects: ", &Settings::particleFx),
    flag("Run On Water: ", &Settings::walkOnWater),
    flag("Wall Running: ", &Settings::wallRunning),
    // A flip relabels this row in lower case until the page is built again.
    flippedTo("Turn with camera: ", flag("Turn With Camera: ", &Settings::cameraSteering)),
    link(MenuPage::flashSettings, "Main Menu", Link::mainPage),
};

// Each row holds what its kind needs.
constexpr bool wellFormed(const PageRow& row) {
    switch (row.kind) {
    case RowKind::link:
        return row.label != nullptr && row.link != Link::none;
    case RowKind::value:
        return row.label != nullptr && row.number != nullptr && settingKeyOf(row.number).hasRange &&
               row.minimum <= row.maximum;
    case RowKind::onOff:
        return row.label != nullptr && (row.option == nullptr) != (row.flag == nullptr);
    case RowKind::key:
        return row.binding != KeyBindingId::none;
    }
    return false;
}
static_assert(std::all_of(rows.begin(), rows.end(), wellFormed));

const char* yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

bool showsYes(const PageRow& row) {
    return optionIsOn(row) != row.yesWhenOff;
}

} // namespace

std::span<const PageRow> pageRows() {
    return rows;
}

bool optionIsOn(const PageRow& row) {
    if (row.option != nullptr) {
        return settings.*row.option == 1;
    }
    return row.flag != nullptr && settings.*row.flag != 0;
}

std::string rowLabel(const PageRow& row) {
    switch (row.kind) {
    case RowKind::value:
        return row.label + std::to_string(settings.*row.number);
    case RowKind::onOff:
        return std::string(row.label) + yesNo(showsYes(row));
    case RowKind::key:
        return keyItemLabel(row.binding);
    case RowKind::link:
        break;
    }
    return row.label;
}

std::string flippedRowLabel(const PageRow& row) {
    const char* prefix = row.flippedLabel != nullptr ? row.flippedLabel : row.label;
    return std::string(prefix) + yesNo(showsYes(row));
}

} // namespace kv
