// The main page's own items: "Reset Config" and "Contact / Bug Reporting".
#include "menu_fixture.h"

#include "core/project_links.h"
#include "settings/ini_text.h"
#include "settings/setting_keys.h"
#include "standin/part_state.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MenuMainPageTest = MenuTest;

// The settings go in through the file and the reset is reached through the menu, then the result
// is checked three ways: the whole file text, the values in memory, and the keys the menu answers
// to afterwards.
TEST_F(MenuMainPageTest, ResetConfigRestoresWhatTheMenuShowsKeepsTheRestAndSavesAtOnce) {
    // Every setting away from its built-in value; the menu is driven with the edited keys.
    writeSettingsFile("[Keys]\nSlow Down=112\nFaster=113\nToggle Slowmo=114\n"
                      "Toggle Interface=115\nMenu=77\nFlash Mode=117\n"
                      "[Startup]\nFirst Start=0\n"
                      "[Options]\nEffect Intensity=150\nSlowmo Step=9\nFlash When Walking=1\n"
                      "Key Cooldown=60\nVolume=40\nParticle FX=0\nWalk On Water=1\n"
                      "Wall Running=1\nCamera Stearing=1\n"
                      "[Controller]\nSlow Down=1\nFaster=16\nToggle Slowmo=32\nFlash Mode=64\n"
                      "[Menu]\nUp=38\nDown=40\nLeft=37\nRight=39\nEnter=32\n"
                      "[Debug]\nHUD=1\n"
                      "[Saved]\nTimescale=40\n"
                      "[Slow Motion]\nEase=400\nWhile Aiming=1\n");
    // The file has to be written before the start, or the edited menu keys would not be in force
    // for the steps below.
    start();
    idle();
    openMenu();
    ASSERT_TRUE(part::menu::record.menuOpen);
    // Selections count from 0, so 3 is "Reset Config". Key 40 is the Down key set in the [Menu]
    // section above; the built-in one is 98. The loop relies on each step moving the selection.
    while (part::menu::record.menuSelection < 3) {
        step(40);
    }
    // Space is code 32, the edited Enter key. It still counts here because the reset only happens
    // as a result of this press.
    tap(vk::space);
    EXPECT_THAT(sounds(), ElementsAre("SELECT")) << "no sound of its own";

    // Comparing the whole text also fixes the order of sections and keys. [Pad Menu] and
    // [Language] were absent from the input and are added at the end with 0. The added lines end
    // in a bare newline like the rest of this file, while a file created by a first start uses
    // carriage return and newline.
    EXPECT_EQ(readSettingsFile(), "[Keys]\nSlow Down=107\nFaster=109\nToggle Slowmo=74\n"
                                  "Toggle Interface=116\nMenu=79\nFlash Mode=90\n"
                                  "[Startup]\nFirst Start=1\n"
                                  "[Options]\nEffect Intensity=100\nSlowmo Step=5\n"
                                  "Flash When Walking=0\nKey Cooldown=100\nVolume=100\n"
                                  "Particle FX=1\nWalk On Water=0\nWall Running=1\n"
                                  "Camera Stearing=1\n"
                                  "[Controller]\nSlow Down=4\nFaster=8\nToggle Slowmo=128\n"
                                  "Flash Mode=2\n"
                                  "[Menu]\nUp=104\nDown=98\nLeft=100\nRight=102\nEnter=13\n"
                                  "[Debug]\nHUD=1\n"
                                  "[Saved]\nTimescale=40\n"
                                  "[Slow Motion]\nEase=400\nWhile Aiming=1\n"
                                  "[Pad Menu]\nOpen Combo=0\n"
                                  "[Language]\nLanguage=0\n");
    // In memory too: every setting the menu shows at its built-in value.
    struct Expected {
        const char* name;
        // Signed and unsigned settings share one unsigned type so that a single loop can compare
        // them. A negative value would become a huge one and still fail to match.
        std::uint32_t actual;
        std::uint32_t builtIn;
    };
    // The current values are copied when this array is built, so it has to come after the reset.
    const Expected restored[] = {
        {"keyCooldown", static_cast<std::uint32_t>(settings.keyCooldown), 100},
        {"firstStart", static_cast<std::uint32_t>(settings.firstStart), 1},
        {"slowmoStep", static_cast<std::uint32_t>(settings.slowmoStep), 5},
        {"effectIntensity", static_cast<std::uint32_t>(settings.effectIntensity), 100},
        {"volume", static_cast<std::uint32_t>(settings.volume), 100},
        {"padToggle", settings.padToggle, 128},
        {"padFast", settings.padFast, 8},
        {"padSlow", settings.padSlow, 4},
        {"padFlash", settings.padFlash, 2},
        {"flashWhenWalking", static_cast<std::uint32_t>(settings.flashWhenWalking), 0},
        {"particleFx", static_cast<std::uint32_t>(settings.particleFx), 1},
        {"walkOnWater", settings.walkOnWater, 0},
        {"keySlow", settings.keySlow, 107},
        {"keyFast", settings.keyFast, 109},
        {"keyToggle", settings.keyToggle, 74},
        {"keyInterface", settings.keyInterface, 116},
        {"keyMenu", settings.keyMenu, 79},
        {"keyFlash", settings.keyFlash, 90},
        {"menuKeyUp", settings.menuKeyUp, 104},
        {"menuKeyDown", settings.menuKeyDown, 98},
        {"menuKeyLeft", settings.menuKeyLeft, 100},
        {"menuKeyRight", settings.menuKeyRight, 102},
        {"menuKeyEnter", settings.menuKeyEnter, 13},
    };
    for (const Expected& field : restored) {
        EXPECT_EQ(field.actual, field.builtIn) << field.name;
    }
    // These still hold what the file gave them before the start. The cameraSteering field belongs
    // to the key spelled "Camera Stearing", and that spelling is the one in the settings file.
    EXPECT_EQ(settings.cameraSteering, 1);
    EXPECT_EQ(settings.wallRunning, 1);
    EXPECT_EQ(settings.debugHud, 1);
    EXPECT_EQ(settings.timescale, 40);
    EXPECT_EQ(settings.slowmoEase, 400) << "the later sections are left as they are";
    EXPECT_EQ(settings.slowmoWhileAiming, 1);

    // The menu stays where it was, and the restored keys drive it from now on.
    idle();
    // The asterisk marks the selected row.
    EXPECT_EQ(rows()[3], "*Reset Config");
    // Numpad 8 is code 104, the restored Up key, and moves the selection from 3 to 2. Before the
    // reset, Up was 38.
    step(vk::numpad8);
    EXPECT_EQ(part::menu::record.menuSelection, 2);
    // O is code 79, the restored menu key in place of 77.
    tap(vk::o);
    EXPECT_FALSE(part::menu::record.menuOpen);
}

// Over the whole key table, so that a setting added later is covered without a change here:
// every key away from its built-in value, then the reset. The kept keys hold their value; every
// other is back at its built-in value, in memory and in the file.
TEST_F(MenuMainPageTest, ResetConfigPutsBackEveryKeyButTheKeptOnes) {
    // Each name is the section, a slash and the key, spelled as in the key table. An entry missing
    // here is expected to be reset.
    const std::set<std::string> kept{
        "Options/Wall Running",     "Options/Camera Stearing", "Debug/HUD",
        "Saved/Timescale",          "Pad Menu/Open Combo",     "Slow Motion/Ease",
        "Slow Motion/While Aiming", "Language/Language"};
    startWith();
    const Settings builtIn = builtInSettings();
    for (const SettingKey& entry : settingKeys) {
        // Turns 0 into 1 and anything else into 0, which differs from the built-in value whatever
        // the key's range: Slowmo Step goes from 5 to 0, Walk On Water from 0 to 1. Only memory
        // changes here, not the file.
        entry.write(part::settings::record, entry.read(builtIn) == 0 ? 1 : 0);
    }
    // Called directly, since the loop above has overwritten the menu's own keys as well.
    resetSettings();

    const std::string file = readSettingsFile();
    std::size_t keptCount = 0;
    for (const SettingKey& entry : settingKeys) {
        const std::string name = std::string(entry.section) + "/" + entry.key;
        // Has to stay the same formula as in the loop that moved the values.
        const std::uint32_t moved = entry.read(builtIn) == 0 ? 1 : 0;
        if (kept.contains(name)) {
            ++keptCount;
            EXPECT_EQ(entry.read(settings), moved) << name << " keeps its value";
        } else {
            EXPECT_EQ(entry.read(settings), entry.read(builtIn)) << name << " is reset";
        }
        // The file is held against memory for kept keys too. Their moved values were never saved
        // before the reset, so the reset has to write them out along with the restored ones. The
        // signed cast makes 0xFFFFFFFF read as "-1".
        EXPECT_EQ(ini::findNarrowValue(file, entry.section, entry.key),
                  std::to_string(static_cast<std::int32_t>(entry.read(settings))))
            << name << " in the file";
    }
    // A misspelled name in the set would match no table entry and leave the count one short of 8.
    EXPECT_EQ(keptCount, kept.size()) << "every kept key is in the table";
}

// Ties the reset to its effect on a later run: First Start goes back to 1 in the saved file, and
// the welcome notice depends on it.
TEST_F(MenuMainPageTest, ResetConfigBringsTheWelcomeBackAtTheNextStart) {
    startWith();
    openMenu();
    choose(3);
    restart();
    EXPECT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines()[0], "Welcome to the Kronavell!");
}

TEST_F(MenuMainPageTest, ContactHandsTheMailLinkToTheShell) {
    startWith();
    openMenu();
    // Shows that opening the menu makes no shell call, so the single call counted below comes from
    // choosing the item.
    EXPECT_THAT(host.shellCalls, IsEmpty());
    choose(4);
    // Has to stop the test on failure, as the next lines index the first call.
    ASSERT_EQ(host.shellCalls.size(), 1u);
    EXPECT_EQ(host.shellCalls[0].verb, "open");
    EXPECT_EQ(host.shellCalls[0].target, std::string("mailto:") + contactEmail);
    // Handing over the link leaves the menu open with the same item selected.
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_EQ(part::menu::record.menuSelection, 4);
}

} // namespace
} // namespace kv::test
