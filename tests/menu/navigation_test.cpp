// Opening and closing the menu, moving and activating the selection, and its picture.
#include "menu_fixture.h"

#include "standin/part_state.h"

#include <gmock/gmock.h>

#include <limits>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> mainPage{"*Mod Settings", "Key Settings", "Flash Settings",
                                        "Reset Config", "Contact / Bug Reporting"};

using MenuEngineTest = MenuTest;

TEST_F(MenuEngineTest, TheMenuKeyOpensOnTheMainPageWithSelectAndClosesWithCancel) {
    startWith();
    host.runFrames(1);
    EXPECT_THAT(rows(), IsEmpty()) << "closed at start";
    tap(vk::o);
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("SELECT"));
    EXPECT_EQ(hotkeyCooldown(), 100);
    host.runFrames(1);
    EXPECT_EQ(rows(), mainPage);
    idle();
    tap(vk::o);
    EXPECT_FALSE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("CANCEL"));
    host.runFrames(1);
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(MenuEngineTest, ASecondPressWithinTheCooldownIsIgnored) {
    startWith();
    tap(vk::o);
    // 16 ms later the shared cooldown still holds.
    tap(vk::o);
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), IsEmpty());
    // 100 ms of frame time after the first press, it acts again.
    host.runFrames(5);
    tap(vk::o);
    EXPECT_FALSE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("CANCEL"));
}

TEST_F(MenuEngineTest, ReopeningOnASubPageStartsAgainAtTheMainPage) {
    startWith();
    openMenu();
    choose(2);
    host.runFrames(1);
    ASSERT_EQ(rows().front(), "*<Effect Intensity: 100>");
    step(settings.menuKeyDown);
    step(vk::o);
    step(vk::o);
    EXPECT_EQ(rows(), mainPage);
}

struct PacingCase {
    int keyCooldown;
    std::vector<int> selectionPerFrame; // while the down key is held, frame by frame
};

void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << "key cooldown " << c.keyCooldown << " ms";
}

class MenuPacingTest : public MenuTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(MenuPacingTest, AHeldDownKeyStepsOnceTheNavigationCooldownRunsOut) {
    startWith("[Options]\nKey Cooldown=" + std::to_string(GetParam().keyCooldown) + "\n");
    tap(vk::o);
    press(vk::numpad2);
    std::vector<int> selections;
    std::vector<int> soundFrames;
    for (std::size_t frame = 0; frame < GetParam().selectionPerFrame.size(); ++frame) {
        host.runFrames(1);
        selections.push_back(part::menu::record.menuSelection);
        if (sounds() == std::vector<std::string>{"NAV_UP_DOWN"}) {
            soundFrames.push_back(static_cast<int>(frame));
        }
    }
    EXPECT_EQ(selections, GetParam().selectionPerFrame);
    // One sound per step, none when the last item stops the selection.
    std::vector<int> stepFrames;
    for (std::size_t frame = 0; frame < selections.size(); ++frame) {
        if (selections[frame] != (frame == 0 ? 0 : selections[frame - 1])) {
            stepFrames.push_back(static_cast<int>(frame));
        }
    }
    EXPECT_EQ(soundFrames, stepFrames);
}

INSTANTIATE_TEST_SUITE_P(
    KeyCooldowns, MenuPacingTest,
    ::testing::Values(
        // 100 ms at 16 ms per frame: every seventh frame, clamped at the fifth item.
        PacingCase{100, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3,
                         3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        // 33 ms: the countdown lands on exactly 1, which still holds the next step back.
        PacingCase{33, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}},
        // No cooldown: a step on every frame.
        PacingCase{0, {1, 2, 3, 4, 4, 4}}),
    [](const ::testing::TestParamInfo<PacingCase>& info) {
        return "KeyCooldown" + std::to_string(info.param.keyCooldown) + "ms";
    });

TEST_F(MenuEngineTest, DownAndUpTogetherMoveDownExceptAtTheLastItem) {
    startWith("[Options]\nKey Cooldown=0\n");
    tap(vk::o);
    press(vk::numpad2);
    press(vk::numpad8);
    std::vector<int> selections;
    for (int frame = 0; frame < 6; ++frame) {
        host.runFrames(1);
        selections.push_back(part::menu::record.menuSelection);
    }
    // Down wins until the last item, where up moves the selection in the same tick.
    EXPECT_THAT(selections, ElementsAre(1, 2, 3, 4, 3, 4));
}

TEST_F(MenuEngineTest, UpStopsAtTheFirstItemAndLetsEnterAct) {
    startWith("[Options]\nKey Cooldown=0\n");
    tap(vk::o);
    press(vk::numpad8);
    press(vk::enter);
    host.runFrames(1);
    // Up does nothing at the top; the same tick goes on to enter.
    EXPECT_EQ(part::menu::record.menuSelection, 0);
    EXPECT_THAT(sounds(), ElementsAre("SELECT"));
    EXPECT_EQ(part::menu::record.menuItems.front().label, "Slowmo Step: 5");
}

TEST_F(MenuEngineTest, HeldEnterFollowsAPageLinkAndThenActivatesTheNewFirstItem) {
    startWith();
    openMenu();
    step(vk::numpad2); // "Key Settings"
    press(vk::enter);
    std::vector<int> selectFrames;
    for (int frame = 0; frame < 22; ++frame) {
        host.runFrames(1);
        if (sounds() == std::vector<std::string>{"SELECT"}) {
            selectFrames.push_back(frame);
        }
        if (frame == 0) {
            EXPECT_EQ(part::menu::record.menuItems.front().label, "Toggle Slowmo: J");
            EXPECT_EQ(part::menu::record.menuSelection, 0)
                << "a page link selects the new page's first item";
        }
    }
    EXPECT_THAT(selectFrames, ElementsAre(0, 7, 14, 21));
    // The second activation started the capture of the first item; the held enter key itself is
    // never taken.
    host.runFrames(1);
    EXPECT_EQ(rows().front(), "*Toggle Slowmo: ><");
    EXPECT_TRUE(keyCaptureActive());
    EXPECT_EQ(settings.keyToggle, 74u);
}

TEST_F(MenuEngineTest, HeldEnterFlipsAToggleEachTimeTheCooldownRunsOut) {
    startWith();
    openMenu();
    choose(2);
    while (part::menu::record.menuSelection < 3) {
        step(vk::numpad2); // "Run On Water: No"
    }
    press(vk::enter);
    std::vector<int> values;
    for (int frame = 0; frame < 15; ++frame) {
        host.runFrames(1);
        values.push_back(settings.walkOnWater);
    }
    EXPECT_THAT(values, ElementsAre(1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1));
}

TEST_F(MenuEngineTest, TheMenuKeyIsIgnoredDuringACaptureAndWorksAgainAfterIt) {
    startWith();
    openMenu();
    choose(1);
    press(vk::enter); // "Toggle Slowmo: ><", held so that the capture waits
    host.runFrames(1);
    ASSERT_TRUE(keyCaptureActive());
    idle();
    press(vk::o);
    host.runFrames(10);
    EXPECT_TRUE(part::menu::record.menuOpen);
    for (const standin::FrameRecord& frame : host.frames()) {
        EXPECT_THAT(frame.frontendSounds, ::testing::Not(::testing::Contains("CANCEL")));
    }
    release(vk::o);
    release(vk::enter);
    step(vk::k);
    ASSERT_FALSE(keyCaptureActive());
    tap(vk::o);
    EXPECT_FALSE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("CANCEL"));
}

TEST_F(MenuEngineTest, NavigationWaitsWhileTheMenuIsClosed) {
    startWith("[Options]\nKey Cooldown=0\n");
    press(vk::numpad2);
    press(vk::enter);
    host.runFrames(5);
    EXPECT_EQ(part::menu::record.menuSelection, 0);
    EXPECT_EQ(part::menu::record.menuItems.front().label, "Mod Settings");
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(MenuEngineTest, TheClosedMenusNavigationCountdownStopsAtItsFloor) {
    startWith();
    part::menu::record.menuNavCooldown = std::numeric_limits<std::int32_t>::min() + 5;
    host.runFrames(3);
    EXPECT_EQ(part::menu::record.menuNavCooldown, std::numeric_limits<std::int32_t>::min());
    // Still negative, so a notice can still be dismissed and the menu still steps once opened.
    openMenu();
    tap(vk::numpad2);
    EXPECT_EQ(part::menu::record.menuSelection, 1);
}

TEST_F(MenuEngineTest, AHandEditedCooldownFarBelowZeroDoesNotWrapTheNavigationCountdown) {
    startWith("[Options]\nKey Cooldown=-2147483648\n");
    tap(vk::o);
    tap(vk::numpad2);
    EXPECT_EQ(part::menu::record.menuNavCooldown, std::numeric_limits<std::int32_t>::min());
    tap(vk::numpad2);
    EXPECT_EQ(part::menu::record.menuSelection, 2);
}

TEST_F(MenuEngineTest, DrawsTitleBarThenEachLabelBeforeItsRow) {
    startWith();
    openMenu();
    choose(0); // Mod Settings: three value rows and a link
    step(vk::numpad2);
    host.runFrames(1);
    const std::vector<std::string> all = picture(host.frame());
    const std::string titleBar = rectLine(0.5f, 0.2f, 0.2f, 0.025f, 0, 0, 0, 200);
    const auto start = std::find(all.begin(), all.end(), titleBar);
    ASSERT_NE(start, all.end());
    const std::vector<std::string> menu(start, all.end());

    std::vector<std::string> expected{
        titleBar, textLine("Kronavell 0.8a Menu", 1, 0.5f, 255, 255, 255, true, 0.5f, 0.185f)};
    const char* labels[] = {"Slowmo Step: 5", "Key Sensitivity: 100", "Sound Volume: 100",
                            "Main Menu"};
    for (int index = 0; index < 4; ++index) {
        const float d = static_cast<float>(index + 1) * 0.05f;
        const bool selected = index == 1;
        const int red = selected ? 255 : 0;
        expected.push_back(textLine(labels[index], 0, 0.5f, red, 0, 0, true, 0.5f, 0.185f + d));
        expected.push_back(
            rectLine(0.5f, 0.2f + d, 0.19f, 0.04f, 255, 255, 255, selected ? 200 : 150));
        if (index < 3) {
            expected.push_back(textLine("<", 0, 0.6f, red, 0, 0, true, 0.41f, 0.177f + d));
            expected.push_back(textLine(">", 0, 0.6f, red, 0, 0, true, 0.59f, 0.177f + d));
        }
    }
    EXPECT_EQ(menu, expected);
}

TEST_F(MenuEngineTest, AShownNoticeHidesTheMenuButNotItsNavigation) {
    startWith();
    openMenu();
    NoticeLines notice;
    notice[0] = "A notice";
    showNotice(notice);
    host.runFrames(1);
    EXPECT_THAT(rows(), IsEmpty());
    // The down key moves the hidden menu and, being a key, dismisses the notice (a tick in which
    // no menu step has been taken recently).
    tap(vk::numpad2);
    EXPECT_EQ(part::menu::record.menuSelection, 1);
    EXPECT_FALSE(noticeVisible());
    host.runFrames(1);
    EXPECT_EQ(rows()[1], "*Key Settings");
}

// A key cooldown of 96 ms at 16 ms frames brings the countdown to exactly 0 after a step; it keeps
// falling below 0 while the menu stays open, so a notice that comes up then is dismissed by the
// next key.
TEST_F(MenuEngineTest, ANoticeAfterAStepThatEndsTheCountdownAtZeroIsDismissedByTheNextKey) {
    startWith("[Options]\nKey Cooldown=96\n");
    openMenu();
    step(vk::numpad2);
    ASSERT_EQ(part::menu::record.menuSelection, 1);
    EXPECT_LT(part::menu::record.menuNavCooldown, 0);
    NoticeLines notice;
    notice[0] = "A notice";
    showNotice(notice);
    host.runFrames(1);
    tap(vk::numpad2);
    EXPECT_FALSE(noticeVisible());
    EXPECT_EQ(part::menu::record.menuSelection, 2);
}

// A key held to scroll the open menu steps each time the countdown reaches 0 (96 ms at 16 ms
// frames): on that tick it moves the menu, so it leaves a notice showing.
TEST_F(MenuEngineTest, AKeyHeldToScrollTheMenuStepsWithoutDismissingANotice) {
    startWith("[Options]\nKey Cooldown=96\n");
    openMenu();
    press(vk::numpad2);
    host.runFrames(1);
    ASSERT_EQ(part::menu::record.menuSelection, 1);
    NoticeLines notice;
    notice[0] = "A notice";
    showNotice(notice);
    host.runFrames(5);
    ASSERT_EQ(part::menu::record.menuNavCooldown, 0);
    ASSERT_EQ(part::menu::record.menuSelection, 1);
    host.runFrames(1);
    EXPECT_EQ(part::menu::record.menuSelection, 2);
    EXPECT_TRUE(noticeVisible());
}

} // namespace
} // namespace kv::test
