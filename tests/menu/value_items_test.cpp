// The numeric options stepped with the left and right keys.
#include "menu_fixture.h"
#include "wav_expectations.h"

#include "core/sound.h"
#include "standin/part_state.h"

#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include <filesystem>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using MenuValueTest = MenuTest;

// Holding right on "Slowmo Step: " at 97: a step every third frame (40 ms of frame time), each
// written and heard at once; at 100 the value, the file and the sound stop.
TEST_F(MenuValueTest, AHeldKeyRepeatsEvery40MsWithAWriteAndASoundPerStep) {
    // Three below the maximum, so the run holds three steps (frames 0, 3 and 6) and then five
    // frames at the limit with the key still down.
    startWith("[Options]\nSlowmo Step=97\n");
    openMenu();
    choose(0);
    // Pressed and not released, so the loop sees one long hold.
    press(vk::numpad6);
    std::vector<int> values;
    std::vector<int> soundFrames;
    std::vector<std::string> fileValues;
    for (int frame = 0; frame < 12; ++frame) {
        host.runFrames(1);
        values.push_back(settings.slowmoStep);
        if (!sounds().empty()) {
            EXPECT_THAT(sounds(), ElementsAre("NAV_LEFT_RIGHT"));
            soundFrames.push_back(frame);
            // Read in the same frame as the sound, which shows that the write isn't put off until
            // the key is released.
            const std::string file = readSettingsFile();
            const auto at = file.find("Slowmo Step=");
            // Cuts from the key's name up to the end of its line, giving for example "Slowmo
            // Step=98".
            fileValues.push_back(file.substr(at, file.find('\n', at) - at));
        }
    }
    EXPECT_THAT(values, ElementsAre(98, 98, 98, 99, 99, 99, 100, 100, 100, 100, 100, 100));
    EXPECT_THAT(soundFrames, ElementsAre(0, 3, 6));
    EXPECT_THAT(fileValues, ElementsAre("Slowmo Step=98", "Slowmo Step=99", "Slowmo Step=100"));
    EXPECT_EQ(rows().front(), "*<Slowmo Step: 100>");
}

struct AdjustCase {
    const char* name;
    int page; // on the main page: 0 Mod Settings, 2 Flash Settings
    int item; // on that page
    const char* prefix;
    // A pointer to member, so one test body can read whichever setting the case is about.
    std::int32_t Settings::*field;
    const char* key; // under "Options"
    // May lie outside the option's range, as 150 and -5 do, to show what the keys do from there.
    int start;
    // Pressed together and held through all seven frames.
    std::vector<std::uint32_t> held;
    // Must not be empty: the last entry is also the value expected in the row and in the file. It
    // equals start when the keys should do nothing.
    std::vector<int> valueAfterEachRepeat; // after frames 0, 3 and 6 of holding
};

void PrintTo(const AdjustCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuAdjustTest : public MenuTest, public ::testing::WithParamInterface<AdjustCase> {};

// Holds the case's keys for three repeats and compares the value after each, then checks the row,
// the file and the sound against the last one.
TEST_P(MenuAdjustTest, StepsOnlyTowardsAndWithinItsRange) {
    const AdjustCase& c = GetParam();
    startWith("[Options]\n" + std::string(c.key) + "=" + std::to_string(c.start) + "\n");
    openMenu();
    choose(c.page);
    while (part::menu::record.menuSelection < c.item) {
        step(settings.menuKeyDown);
    }
    // A marker in the file shows whether anything was written. The file keeps its time, so the
    // plug-in does not take the marker for an edit of the player's.
    const auto time = std::filesystem::last_write_time(settingsFile());
    // No case starts or ends at -7, so finding it afterwards means the plug-in wrote nothing.
    writeSettingsFile("[Options]\n" + std::string(c.key) + "=-7\n");
    std::filesystem::last_write_time(settingsFile(), time);
    for (std::uint32_t key : c.held) {
        press(key);
    }
    std::vector<int> values;
    bool anySound = false;
    // Seven frames end exactly on the third repeat, at frame 6.
    for (int frame = 0; frame < 7; ++frame) {
        host.runFrames(1);
        anySound = anySound || !sounds().empty();
        if (frame % 3 == 0) {
            values.push_back(settings.*c.field);
        }
    }
    EXPECT_EQ(values, c.valueAfterEachRepeat);
    const int last = c.valueAfterEachRepeat.back();
    // The row shows the live value (drawn in the tick after the change).
    for (std::uint32_t key : c.held) {
        // Released before the extra frame, so that frame redraws the row without a key held.
        release(key);
    }
    host.runFrames(1);
    EXPECT_EQ(rows().at(static_cast<std::size_t>(c.item)),
              "*<" + std::string(c.prefix) + std::to_string(last) + ">");
    const bool changed = last != c.start;
    // Going from 99 to 100 must leave "=100" in the file; staying at 150 must leave the marker
    // "=-7".
    EXPECT_THAT(readSettingsFile(),
                HasSubstr(std::string(c.key) + "=" + std::to_string(changed ? last : -7) + "\n"));
    // Made a std::string so that the text is compared and not the two pointers.
    const bool volume = std::string(c.key) == "Volume";
    EXPECT_EQ(anySound, changed && !volume) << "the volume item plays its test sound instead";
}

const std::uint32_t left = vk::numpad4;
const std::uint32_t right = vk::numpad6;

// These four helpers fix the page, row, label and setting of an option, so a case below gives just
// its start, keys and values.
AdjustCase slowmoStep(const char* name, int start, std::vector<std::uint32_t> held,
                      std::vector<int> values) {
    return {name, 0, 0, "Slowmo Step: ", &Settings::slowmoStep, "Slowmo Step", start, held, values};
}
AdjustCase keySensitivity(const char* name, int start, std::vector<std::uint32_t> held,
                          std::vector<int> values) {
    // The row says "Key Sensitivity", but the file and the field call it a cooldown.
    return {name,  0,    1,     "Key Sensitivity: ", &Settings::keyCooldown, "Key Cooldown",
            start, held, values};
}
AdjustCase soundVolume(const char* name, int start, std::vector<std::uint32_t> held,
                       std::vector<int> values) {
    return {name, 0, 2, "Sound Volume: ", &Settings::volume, "Volume", start, held, values};
}
AdjustCase effectIntensity(const char* name, int start, std::vector<std::uint32_t> held,
                           std::vector<int> values) {
    return {
        name,  2,    0,     "Effect Intensity: ", &Settings::effectIntensity, "Effect Intensity",
        start, held, values};
}

// The limits stop a step but don't pull a value into range: 150 stays at 150 with right held, and
// -5 climbs by one to -4. With both keys held, right wins below the maximum (50 to 51) and left
// acts above it (150 to 149).
INSTANTIATE_TEST_SUITE_P(
    Bounds, MenuAdjustTest,
    ::testing::Values(slowmoStep("SlowmoStepStopsAt100", 99, {right}, {100, 100, 100}),
                      slowmoStep("SlowmoStepStopsAt1", 2, {left}, {1, 1, 1}),
                      keySensitivity("KeySensitivityStopsAt200", 199, {right}, {200, 200, 200}),
                      keySensitivity("KeySensitivityStopsAt0", 1, {left}, {0, 0, 0}),
                      soundVolume("VolumeStopsAt100", 99, {right}, {100, 100, 100}),
                      soundVolume("VolumeStopsAt0", 1, {left}, {0, 0, 0}),
                      effectIntensity("EffectIntensityStopsAt200", 199, {right}, {200, 200, 200}),
                      effectIntensity("EffectIntensityStopsAt0", 1, {left}, {0, 0, 0}),
                      slowmoStep("AtTheMaximumRightDoesNothing", 100, {right}, {100, 100, 100}),
                      slowmoStep("AboveTheMaximumRightDoesNothing", 150, {right}, {150, 150, 150}),
                      keySensitivity("AboveTheMaximumLeftLowers", 250, {left}, {249, 248, 247}),
                      slowmoStep("AboveTheMaximumBothKeysLower", 150, {left, right},
                                 {149, 148, 147}),
                      soundVolume("BelowTheMaximumBothKeysRaise", 50, {left, right}, {51, 52, 53}),
                      slowmoStep("BelowTheMinimumLeftDoesNothing", 0, {left}, {0, 0, 0}),
                      effectIntensity("BelowTheMinimumRightRaises", -5, {right}, {-4, -3, -2})),
    [](const ::testing::TestParamInfo<AdjustCase>& info) { return info.param.name; });

TEST_F(MenuValueTest, TheVolumeItemPlaysTheTestSoundAtTheNewLoudnessInsteadOfAFrontendSound) {
    startWith("[Options]\nVolume=60\n");
    openMenu();
    choose(0);
    step(vk::numpad2);
    step(vk::numpad2);
    // Drops whatever was played on the way to the row, so the count below belongs to the one key
    // press.
    host.sounds.clear();
    tap(vk::numpad4);
    EXPECT_EQ(settings.volume, 59);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(readSettingsFile(), HasSubstr("Volume=59\n"));
    // Stops the test here if no sound was played, since the next check reads the first entry.
    ASSERT_EQ(host.sounds.size(), 1u);
    // The played image must be the file's samples scaled by the new volume, 59 * 0.01, and not by
    // the old 60.
    EXPECT_EQ(host.sounds[0].image,
              samplesTimes(gameFileBytes("Kronavell/sounds/testsound.wav"), 59 * 0.01f));
}

TEST_F(MenuValueTest, KeySensitivityChangesTheNavigationPaceAtOnce) {
    startWith("[Options]\nKey Cooldown=1\n");
    openMenu();
    choose(0);
    step(vk::numpad2);
    tap(vk::numpad4);
    // The pace below means something only if the cooldown really reached 0.
    ASSERT_EQ(settings.keyCooldown, 0);
    // Held from row 1: one frame moves the selection to 2, the next to 3.
    press(vk::numpad2);
    host.runFrames(1);
    EXPECT_EQ(part::menu::record.menuSelection, 2);
    host.runFrames(1);
    EXPECT_EQ(part::menu::record.menuSelection, 3)
        << "with no cooldown the selection moves every tick";
}

TEST_F(MenuValueTest, TheShared40MsCooldownAlsoHoldsBackTheHotkeys) {
    startWith();
    openMenu();
    choose(0);
    tap(vk::numpad6);
    EXPECT_EQ(hotkeyCooldown(), 40);
    // Comes while the 40 ms set by the value step are still running, so it is ignored.
    tap(vk::o);
    EXPECT_TRUE(part::menu::record.menuOpen) << "the menu key waits for the value cooldown";
    // Lets the cooldown run out; the same key then closes the menu.
    host.runFrames(2);
    tap(vk::o);
    EXPECT_FALSE(part::menu::record.menuOpen);
}

// The selected value row is written afresh on every tick, over its old text in place, so its text
// keeps its buffer. (Rebuilt as a new string, it allocated on every tick the menu was open; the
// benchmark's allocation count found it.)
TEST_F(MenuValueTest, TheSelectedValueRowIsWrittenOverInPlaceOnEveryTick) {
    startWith("[Options]\nEffect Intensity=150\n");
    openMenu();
    choose(2); // Flash Settings, whose first row is a value row
    // The address of the characters, not a copy. It stays the same only while the label keeps its
    // storage.
    const char* buffer = part::menu::record.menuItems.at(0).label.data();
    host.runFrames(5);
    // The stored label has no "<" and ">"; rows() shows value rows with them.
    EXPECT_EQ(part::menu::record.menuItems.at(0).label, "Effect Intensity: 150");
    EXPECT_EQ(part::menu::record.menuItems.at(0).label.data(), buffer);
}

TEST_F(MenuValueTest, LeftAndRightDoNothingOnOtherRows) {
    startWith();
    openMenu();
    // Both keys are held on the main page, whose selected row opens a page and has no value to
    // step.
    press(vk::numpad6);
    press(vk::numpad4);
    // Four frames go past the three-frame repeat, so a late second step would show too.
    for (int frame = 0; frame < 4; ++frame) {
        host.runFrames(1);
        EXPECT_THAT(sounds(), IsEmpty());
    }
    host.runFrames(1);
    EXPECT_EQ(rows().front(), "*Mod Settings");
    EXPECT_EQ(settings.slowmoStep, 5);
}

} // namespace
} // namespace kv::test
