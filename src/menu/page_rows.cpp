/*
 * Holds every menu page's rows in one compile-time table and turns a row plus the live settings
 * into the text shown for it. Small constexpr builders fill in just the fields a row's kind uses,
 * and a static_assert rejects a table with an incomplete row. The rows themselves never change:
 * they name settings through member pointers, so each label call reads the value of that moment.
 * Page order on screen is table order, because the page builder walks the span from front to back.
 */
#include "menu/page_rows.h"

#include "menu/key_bindings.h"
#include "settings/settings.h"
#include "text/language.h"

#include <algorithm>
#include <array>
#include <string>

namespace kv {

namespace {

constexpr PageRow link(MenuPage page, Text label, Link target) {
    PageRow row;
    row.page = page;
    row.kind = RowKind::link;
    row.label = label;
    row.link = target;
    return row;
}

// A value row keeps its setting in the range of the setting's own row (settings/setting_keys.h).
constexpr PageRow value(MenuPage page, Text label, std::int32_t Settings::*setting,
                        Feedback feedback = Feedback::navigationSound) {
    // Only number rows carry a range. Both bounds are worked out during compilation, because the
    // table that calls this is constexpr, so a new limit in the setting's own row reaches the menu
    // with the next build.
    PageRow row;
    row.page = page;
    row.kind = RowKind::value;
    row.label = label;
    row.number = setting;
    row.minimum = settingKeyOf(setting).range.minimum;
    row.maximum = settingKeyOf(setting).range.maximum;
    row.feedback = feedback;
    return row;
}

// Base for option and flag. A row straight from here names no setting and would fail wellFormed,
// so it must go through one of those two before it enters the table.
constexpr PageRow onOff(Text label) {
    PageRow row;
    row.page = MenuPage::flashSettings;
    row.kind = RowKind::onOff;
    row.label = label;
    return row;
}

constexpr PageRow option(Text label, std::int32_t Settings::*setting) {
    PageRow row = onOff(label);
    row.option = setting;
    return row;
}

constexpr PageRow flag(Text label, std::uint8_t Settings::*setting) {
    PageRow row = onOff(label);
    row.flag = setting;
    return row;
}

// Takes and returns a finished row by value, so it can wrap an option or flag call inside the
// table.
constexpr PageRow askingTheOpposite(PageRow row) {
    row.yesWhenOff = true;
    return row;
}

// Sets only the wording used after a flip; rowLabel goes on using the wrapped row's own label.
constexpr PageRow flippedTo(Text label, PageRow row) {
    row.flipsLabel = true;
    row.flippedLabel = label;
    return row;
}

// Leaves the label field at its default, which is never drawn: rowLabel asks keyItemLabel for a
// key row's text.
constexpr PageRow key(KeyBindingId binding) {
    PageRow row;
    row.page = MenuPage::keySettings;
    row.kind = RowKind::key;
    row.binding = binding;
    return row;
}

// Every page's rows, top to bottom.
constexpr std::array rows{
    link(MenuPage::main, Text::rowModSettings, Link::modSettingsPage),
    link(MenuPage::main, Text::rowKeySettings, Link::keySettingsPage),
    link(MenuPage::main, Text::rowFlashSettings, Link::flashSettingsPage),
    link(MenuPage::main, Text::rowResetConfig, Link::resetConfig),
    link(MenuPage::main, Text::rowContact, Link::contact),

    value(MenuPage::modSettings, Text::rowSlowmoStep, &Settings::slowmoStep),
    value(MenuPage::modSettings, Text::rowKeySensitivity, &Settings::keyCooldown),
    // The volume item lets the player hear the new loudness.
    value(MenuPage::modSettings, Text::rowSoundVolume, &Settings::volume, Feedback::testSound),
    link(MenuPage::modSettings, Text::rowMainMenu, Link::mainPage),

    key(KeyBindingId::keyToggle),
    key(KeyBindingId::keySlow),
    key(KeyBindingId::keyFast),
    key(KeyBindingId::keyInterface),
    key(KeyBindingId::keyMenu),
    key(KeyBindingId::keyFlash),
    link(MenuPage::keySettings, Text::rowMainMenu, Link::mainPage),

    value(MenuPage::flashSettings, Text::rowEffectIntensity, &Settings::effectIntensity),
    // The setting says whether Flash mode also acts at walking pace; the menu asks the opposite.
    askingTheOpposite(option(Text::rowFlashSprintOnly, &Settings::flashWhenWalking)),
    option(Text::rowParticleEffects, &Settings::particleFx),
    flag(Text::rowRunOnWater, &Settings::walkOnWater),
    flag(Text::rowWallRunning, &Settings::wallRunning),
    // A flip relabels this row in lower case until the page is built again.
    flippedTo(Text::rowTurnWithCameraFlipped,
              flag(Text::rowTurnWithCamera, &Settings::cameraSteering)),
    link(MenuPage::flashSettings, Text::rowMainMenu, Link::mainPage),
};

// Each row holds what its kind needs.
constexpr bool wellFormed(const PageRow& row) {
    switch (row.kind) {
    case RowKind::link:
        return row.link != Link::none;
    case RowKind::value:
        // settingKeyOf is asked only once number is known not to be null; the order of these tests
        // matters.
        return row.number != nullptr && settingKeyOf(row.number).hasRange &&
               row.minimum <= row.maximum;
    case RowKind::onOff:
        // Exactly one of the two pointers must be set. With both null, or both set, the two
        // comparisons are equal and the row is refused.
        return (row.option == nullptr) != (row.flag == nullptr);
    case RowKind::key:
        return row.binding != KeyBindingId::none;
    }
    // Reached only when kind holds none of the listed values; such a row is refused too.
    return false;
}
// A malformed row stops the build, so code that dereferences a table row's number for its kind
// needs no null test.
static_assert(std::all_of(rows.begin(), rows.end(), wellFormed));

const char* yesNo(bool yes) {
    return text(yes ? Text::answerYes : Text::answerNo);
}

// The answer is inverted for rows that ask the opposite. With flashWhenWalking at 1, optionIsOn is
// true and yesWhenOff is true, so the row shows No; at 0 it shows Yes.
bool showsYes(const PageRow& row) {
    return optionIsOn(row) != row.yesWhenOff;
}

} // namespace

std::span<const PageRow> pageRows() {
    return rows;
}

// An option holding 2 counts as off, while a flag holding 2 counts as on. A row with neither
// pointer reads as off.
bool optionIsOn(const PageRow& row) {
    if (row.option != nullptr) {
        return settings.*row.option == 1;
    }
    return row.flag != nullptr && settings.*row.flag != 0;
}

std::string rowLabel(const PageRow& row) {
    switch (row.kind) {
    case RowKind::value:
        return std::string(text(row.label)) + " " + std::to_string(settings.*row.number);
    case RowKind::onOff:
        return std::string(text(row.label)) + " " + yesNo(showsYes(row));
    case RowKind::key:
        return keyItemLabel(row.binding);
    // Links leave the switch for the bare label below, with no space or value added.
    case RowKind::link:
        break;
    }
    return text(row.label);
}

// Reads the setting afresh, so it must be called after the new value is stored. Rows without a
// second wording keep their usual label.
std::string flippedRowLabel(const PageRow& row) {
    return std::string(text(row.flipsLabel ? row.flippedLabel : row.label)) + " " +
           yesNo(showsYes(row));
}

} // namespace kv
