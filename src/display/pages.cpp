/*
 * Turns one constant table into menu items. Small constexpr helpers make the rows, a compile-time
 * check vets them, and buildPage empties the item list and appends the rows of one page in table
 * order. Labels are read from the live settings as the page is built, so an item keeps its text
 * until something relabels it. Value and on/off items carry a table index, which pageRow turns
 * back into the row when the item is used.
 */
#include "display/pages.h"

#include "display/contact.h"
#include "display/key_bindings.h"
#include "display/key_capture.h"
#include "display/menu.h"
#include "display/toggles.h"

#include <algorithm>
#include <array>
#include <string>

namespace kv {

namespace {

// Lies below every table index and binding id, so pageRow and isKeyBinding both reject it.
constexpr std::int32_t plainAction = -1;

constexpr PageRow link(MenuPage page, const char* label, MenuAction action) {
    PageRow row;
    row.page = page;
    row.kind = RowKind::link;
    row.label = label;
    row.action = action;
    return row;
}

// Both limits can be reached: stepping up needs a value below maximum, so a Slowmo Step of 99
// becomes 100 and then stays there.
constexpr PageRow value(MenuPage page, const char* prefix, std::int32_t Settings::*setting,
                        std::int32_t minimum, std::int32_t maximum, const char* optionKey,
                        Feedback feedback = Feedback::navigationSound) {
    PageRow row;
    row.page = page;
    row.kind = RowKind::value;
    row.label = prefix;
    row.number = setting;
    row.minimum = minimum;
    row.maximum = maximum;
    row.feedback = feedback;
    row.optionKey = optionKey;
    return row;
}

// Leaves both setting pointers null, so the result is only a base: option or flag must fill in one
// of them before the row passes wellFormed.
constexpr PageRow onOff(const char* prefix, const char* optionKey) {
    PageRow row;
    row.page = MenuPage::flashSettings;
    row.kind = RowKind::onOff;
    row.label = prefix;
    row.action = toggleOption;
    row.optionKey = optionKey;
    return row;
}

constexpr PageRow option(const char* prefix, std::int32_t Settings::*setting,
                         const char* optionKey) {
    PageRow row = onOff(prefix, optionKey);
    row.option = setting;
    return row;
}

constexpr PageRow flag(const char* prefix, std::uint8_t Settings::*setting, const char* optionKey) {
    PageRow row = onOff(prefix, optionKey);
    row.flag = setting;
    return row;
}

// Turns round only the Yes or No on show. Flipping and saving still use the setting's own sense,
// so a flashWhenWalking of 1 reads "Flash Sprint-Only: No" and is stored as 1.
constexpr PageRow askingTheOpposite(PageRow row) {
    row.yesWhenOff = true;
    return row;
}

// Only flippedRowLabel reads this prefix; rowLabel keeps to the row's normal one.
constexpr PageRow flippedTo(const char* prefix, PageRow row) {
    row.flippedLabel = prefix;
    return row;
}

constexpr PageRow key(KeyBindingId binding) {
    PageRow row;
    row.page = MenuPage::keySettings;
    row.kind = RowKind::key;
    row.action = startKeyCapture;
    row.binding = binding;
    return row;
}

// Every page's rows, top to bottom.
constexpr std::array pageRows{
    link(MenuPage::main, "Mod Settings", showModSettingsPage),
    link(MenuPage::main, "Key Settings", showKeySettingsPage),
    link(MenuPage::main, "Flash Settings", showFlashSettingsPage),
    link(MenuPage::main, "Reset Config", resetSettings),
    link(MenuPage::main, "Contact / Bug Reporting", openContact),

    value(MenuPage::modSettings, "Slowmo Step: ", &Settings::slowmoStep, 1, 100, "Slowmo Step"),
    value(MenuPage::modSettings, "Key Sensitivity: ", &Settings::keyCooldown, 0, 200,
          "Key Cooldown"),
    // The volume item lets the player hear the new loudness.
    value(MenuPage::modSettings, "Sound Volume: ", &Settings::volume, 0, 100, "Volume",
          Feedback::testSound),
    link(MenuPage::modSettings, "Main Menu", showMainPage),

    key(KeyBindingId::keyToggle),
    key(KeyBindingId::keySlow),
    key(KeyBindingId::keyFast),
    key(KeyBindingId::keyInterface),
    key(KeyBindingId::keyMenu),
    key(KeyBindingId::keyFlash),
    link(MenuPage::keySettings, "Main Menu", showMainPage),

    value(MenuPage::flashSettings, "Effect Intensity: ", &Settings::effectIntensity, 0, 200,
          "Effect Intensity"),
    // The setting says whether Flash mode also acts at walking pace; the menu asks the opposite.
    askingTheOpposite(
        option("Flash Sprint-Only: ", &Settings::flashWhenWalking, "Flash When Walking")),
    option("Particle Effects: ", &Settings::particleFx, "Particle FX"),
    flag("Run On Water: ", &Settings::walkOnWater, "Walk On Water"),
    flag("Wall Running: ", &Settings::wallRunning, "Wall Running"),
    // A flip relabels this row in lower case until the page is built again.
    flippedTo("Turn with camera: ",
              flag("Turn With Camera: ", &Settings::cameraSteering, "Camera Stearing")),
    link(MenuPage::flashSettings, "Main Menu", showMainPage),
};

// Each row holds what its kind needs. (The actions are left out: a function's address is not a
// constant to compare under the sanitizers.)
constexpr bool wellFormed(const PageRow& row) {
    switch (row.kind) {
    case RowKind::link:
        return row.label != nullptr;
    case RowKind::value:
        return row.label != nullptr && row.number != nullptr && row.minimum <= row.maximum &&
               row.optionKey != nullptr;
    case RowKind::onOff:
        // Comparing the two null tests with != demands exactly one pointer: a row with both or
        // neither fails.
        return row.label != nullptr && (row.option == nullptr) != (row.flag == nullptr) &&
               row.optionKey != nullptr;
    case RowKind::key:
        return row.binding != KeyBindingId::none;
    }
    // Reached only by a kind outside the enumerators, which then fails the check.
    return false;
}
// A malformed row stops the build, which is why the code below can follow a table row's pointers
// without testing them for its kind.
static_assert(std::all_of(pageRows.begin(), pageRows.end(), wellFormed));

const char* yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

bool showsYes(const PageRow& row) {
    // Acts as an exclusive or: a setting that is off (false) on a row with yesWhenOff (true) gives
    // Yes, and one that is on gives No.
    return optionIsOn(row) != row.yesWhenOff;
}

// Links carry -1, key rows their binding, value and on/off rows their index in the table.
std::int32_t itemArgument(const PageRow& row, std::size_t index) {
    switch (row.kind) {
    case RowKind::link:
        return plainAction;
    case RowKind::key:
        return static_cast<std::int32_t>(row.binding);
    case RowKind::value:
    case RowKind::onOff:
        break;
    }
    // Counts from the top of the whole table, not of the page: Flash Sprint-Only is second on its
    // page but carries 17.
    return static_cast<std::int32_t>(index);
}

void buildPage(MenuPage page) {
    // Has to come before the loop, as addMenuItem only appends and the old page's items would stay
    // above the new ones.
    startMenuPage();
    for (std::size_t index = 0; index < pageRows.size(); ++index) {
        const PageRow& row = pageRows[index];
        if (row.page == page) {
            // The adjustable mark is what tells a value item from a key item. The binding id of
            // keyFlash is 5, which is also the table index of Slowmo Step, so the argument alone
            // could not.
            addMenuItem(rowLabel(row), row.kind == RowKind::value, row.action,
                        itemArgument(row, index));
        }
    }
}

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and callers need
// not copy the row.
const PageRow* pageRow(std::int32_t index, RowKind kind) {
    if (index < 0 || static_cast<std::size_t>(index) >= pageRows.size()) {
        return nullptr;
    }
    const PageRow& row = pageRows[static_cast<std::size_t>(index)];
    return row.kind == kind ? &row : nullptr;
}

bool optionIsOn(const PageRow& row) {
    if (row.option != nullptr) {
        return settings.*row.option == 1;
    }
    // A row with neither pointer, such as a link, counts as off.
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
    // Only links get this far, and their label is shown with nothing added.
    return row.label;
}

// Reads the live setting, so call it after the change: once cameraSteering goes from 1 to 0 it
// gives "Turn with camera: No".
std::string flippedRowLabel(const PageRow& row) {
    const char* prefix = row.flippedLabel != nullptr ? row.flippedLabel : row.label;
    return std::string(prefix) + yesNo(showsYes(row));
}

// The unused argument gives this and the three builders below the signature of a menu action, so
// table rows can name them directly.
void showMainPage(std::int32_t /*unused*/) {
    buildPage(MenuPage::main);
}

void showModSettingsPage(std::int32_t /*unused*/) {
    buildPage(MenuPage::modSettings);
}

void showKeySettingsPage(std::int32_t /*unused*/) {
    buildPage(MenuPage::keySettings);
}

void showFlashSettingsPage(std::int32_t /*unused*/) {
    buildPage(MenuPage::flashSettings);
}

} // namespace kv
