// Drawing primitives, the status indicator, the notice box and the order of a tick.
#include "core/frontend_sound.h"
#include "plugin_fixture.h"

#include "key_codes.h"

#include "case_names.h"

#include "draw/draw.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;

using DisplayTest = PluginTest;

// These tests check what the display code sends to the game by reading back the natives the host
// recorded. A test starts the plugin, sets settings, keys or a notice, and then either calls a
// draw function directly or runs frames. Direct draws are compared as the tail of the call list,
// while frame tests read the record of the frame run last. Key tests depend on timing: a press
// counts only once the cooldown has run out, and its effect on the indicator is visible one frame
// later, because a tick draws before it handles hotkeys.
TEST_F(DisplayTest, DrawTextIssuesItsNineCallsWithTheWholeStyle) {
    startWith();
    const std::size_t before = host.frame().calls.size();
    drawText("", 1, 0.5f, 10, 20, 30, 0.25f, 0.75f);
    drawDebugText("dbg", 0.8f, 0.1f);
    const std::vector<std::string> calls = host.frame().callTexts();
    EXPECT_THAT(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
                ElementsAre("SET_TEXT_FONT(1)", "SET_TEXT_SCALE(0.000000, 0.500000)",
                            "SET_TEXT_COLOUR(10, 20, 30, 255)", "SET_TEXT_CENTRE(1)",
                            "SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0)", "SET_TEXT_EDGE(0, 0, 0, 0, 0)",
                            "_SET_TEXT_ENTRY(\"STRING\")", "_ADD_TEXT_COMPONENT_STRING(\"\")",
                            "_DRAW_TEXT(0.250000, 0.750000, 0)", "SET_TEXT_FONT(4)",
                            "SET_TEXT_SCALE(0.000000, 0.300000)",
                            "SET_TEXT_COLOUR(255, 255, 255, 255)", "SET_TEXT_CENTRE(0)",
                            "SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0)", "SET_TEXT_EDGE(0, 0, 0, 0, 0)",
                            "_SET_TEXT_ENTRY(\"STRING\")", "_ADD_TEXT_COMPONENT_STRING(\"dbg\")",
                            "_DRAW_TEXT(0.800000, 0.100000, 0)"));
}

// The callers choose only the row's height on screen, its thickness and the sound's name. The rest
// is fixed: a centre of 0.9 and a width of 0.2 make the bar span 0.8 to 1.0, the right fifth of
// the screen.
TEST_F(DisplayTest, RectanglesAndFrontendSoundsPassTheirFixedArguments) {
    startWith();
    const std::size_t before = host.frame().calls.size();
    drawDebugRowBackground(0.33f, 0.02f);
    playFrontendSound("SELECT");
    const std::vector<std::string> calls = host.frame().callTexts();
    EXPECT_THAT(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
                ElementsAre("DRAW_RECT(0.900000, 0.330000, 0.200000, 0.020000, 0, 0, 0, 200, 0)",
                            "PLAY_SOUND_FRONTEND(-1, \"SELECT\", "
                            "\"HUD_FRONTEND_DEFAULT_SOUNDSET\", 1)"));
}

// Red has no field because the test expects 255 for it in every case.
struct ColourCase {
    std::int32_t timescale;
    std::int32_t green;
    std::int32_t blue;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// ColourCase; without it a failure would print the raw bytes of the case.
void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << "timescale " << c.timescale;
}

class IndicatorColourTest : public PluginTest, public ::testing::WithParamInterface<ColourCase> {};

// No key is pressed, so slow motion stays off and the second line reads "Disabled", yet both lines
// take their colour from the timescale.
TEST_P(IndicatorColourTest, FollowsTheTimescaleWhetherSlowMotionIsOnOrNot) {
    const ColourCase& c = GetParam();
    startWith("[Saved]\nTimescale=" + std::to_string(c.timescale) + "\n");
    host.runFrames(1);
    const standin::DrawnText* first = host.frame().findText("Slowmo: ");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "Slowmo: " + std::to_string(c.timescale) + " %");
    EXPECT_EQ(first->red, 255);
    EXPECT_EQ(first->green, c.green);
    EXPECT_EQ(first->blue, c.blue);
    const standin::DrawnText* second = host.frame().findText("Disabled");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->green, c.green);
}

// The values sit on both sides of each step: blue drops out between 10 and 9, green between 1 and
// 0, and -4 is coloured like 0.
INSTANTIATE_TEST_SUITE_P(Cases, IndicatorColourTest,
                         ::testing::Values(ColourCase{100, 255, 255}, ColourCase{10, 255, 255},
                                           ColourCase{9, 255, 0}, ColourCase{5, 255, 0},
                                           ColourCase{1, 255, 0}, ColourCase{0, 0, 0},
                                           ColourCase{-4, 0, 0}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) {
                             // A generated test name may hold only letters, digits and
                             // underscores, so -4 cannot be appended as it stands.
                             return "Timescale" + numberName(info.param.timescale);
                         });

TEST_F(DisplayTest, TheIndicatorIsTwoLinesThenItsBackingThenTheClosingNative) {
    startWith("[Saved]\nTimescale=50\n");
    host.runFrames(7);
    press(vk::j);
    // Two frames are needed: the first draws the old state and then handles the key, the second
    // draws "Enabled".
    host.runFrames(2);
    const standin::FrameRecord& frame = host.frame();
    ASSERT_GE(frame.texts.size(), 2u);
    EXPECT_EQ(frame.texts[0].text, "Slowmo: 50 %");
    EXPECT_EQ(frame.texts[0].y, 0.005f);
    EXPECT_EQ(frame.texts[0].scale, 0.35f);
    EXPECT_EQ(frame.texts[1].text, "Enabled");
    EXPECT_EQ(frame.texts[1].y, 0.02f);
    const std::vector<std::string> calls = frame.callTexts();
    const auto backing = std::find(calls.begin(), calls.end(),
                                   "DRAW_RECT(0.500000, 0.025000, 0.100000, 0.050000, 0, 255, "
                                   "255, 75, 0)");
    // This must stop the test on failure, since the next two lines dereference the neighbours of
    // the found call.
    ASSERT_NE(backing, calls.end());
    EXPECT_EQ(*(backing + 1), "GET_ASPECT_RATIO(0)");
    EXPECT_EQ(*(backing - 1), "_DRAW_TEXT(0.500000, 0.020000, 0)");
}

TEST_F(DisplayTest, TheIndicatorKeyHidesWithASoundAndShowsSilently) {
    startWith();
    host.runFrames(7);
    press(vk::f5);
    host.runFrames(1);
    // 116 is the virtual-key code of F5, the key pressed above.
    release(116);
    EXPECT_TRUE(indicatorHidden());
    EXPECT_THAT(host.frame().frontendSounds, ElementsAre("SOUND_SHOP_BUY_DENIED"));
    host.runFrames(1);
    EXPECT_EQ(host.frame().findText("Slowmo: "), nullptr);
    press(vk::f5); // within the cooldown: ignored
    host.runFrames(1);
    release(116);
    EXPECT_TRUE(indicatorHidden());
    // Seven frames outlast the cooldown, so the next press is accepted.
    host.runFrames(7);
    press(vk::f5);
    host.runFrames(1);
    EXPECT_FALSE(indicatorHidden());
    EXPECT_TRUE(host.frame().frontendSounds.empty());
}

class NoticeBoxTest : public PluginTest {
  protected:
    void showNotice() {
        NoticeLines lines;
        for (std::size_t i = 0; i < noticeLineCount; ++i) {
            lines[i] = i == 5 ? "" : "line " + std::to_string(i);
        }
        // The qualification is required: inside the class the plain name finds this member, which
        // takes no argument.
        kv::showNotice(lines);
    }
};

TEST_F(NoticeBoxTest, DrawsBackgroundBodyTitleBarAndTitleWithEmptyLinesKeepingTheirPlace) {
    startWith();
    showNotice();
    host.runFrames(1);
    const standin::FrameRecord& frame = host.frame();
    // Indicator lines first, then 16 body lines and the title.
    ASSERT_EQ(frame.texts.size(), 2u + 17u);
    for (std::size_t i = 1; i <= 16; ++i) {
        const standin::DrawnText& line = frame.texts[1 + i];
        EXPECT_EQ(line.text, i == 5 ? "" : "line " + std::to_string(i));
        EXPECT_EQ(line.y, 0.15f + static_cast<float>(i) * 0.04f);
        EXPECT_EQ(line.scale, 0.5f);
    }
    EXPECT_EQ(frame.texts.back().text, "line 0");
    EXPECT_EQ(frame.texts.back().scale, 0.75f);
    EXPECT_EQ(frame.texts.back().y, 0.125f);
    // Rectangle 0 is the indicator's backing, 1 the notice's background and 2 its title bar.
    ASSERT_EQ(frame.rects.size(), 3u);
    EXPECT_EQ(frame.rects[1].alpha, 250);
    EXPECT_EQ(frame.rects[1].height, 0.7f);
    EXPECT_EQ(frame.rects[2].blue, 255);
    EXPECT_EQ(frame.rects[2].green, 100);
}

TEST_F(NoticeBoxTest, AnyKeyDismissesItOnlyWhileTheMenuNavigationCooldownIsNegative) {
    startWith();
    showNotice();
    part::menu::record.menuNavCooldown = 50; // a menu step was just taken
    press(vk::a);
    host.runFrames(1);
    EXPECT_TRUE(noticeVisible());
    // The key is still held from before, so the cooldown is the only thing that changes between
    // the two frames.
    part::menu::record.menuNavCooldown = -1;
    host.runFrames(1);
    EXPECT_FALSE(noticeVisible());
}

TEST_F(NoticeBoxTest, AControllerButtonDoesNotDismissIt) {
    host.controllers[0].connected = true;
    startWith();
    showNotice();
    host.controllers[0].buttons = 0xFFFF;
    // With the cooldown negative a key would dismiss the notice, so its staying is down to the
    // input being a controller's.
    part::menu::record.menuNavCooldown = -1;
    host.runFrames(3);
    EXPECT_TRUE(noticeVisible());
}

TEST_F(DisplayTest, ATickAppliesTheTimeScaleFirstThenShotDrawingAndHotkeysInOrder) {
    startWith("[Saved]\nTimescale=30\n");
    host.runFrames(7);
    press(vk::j);
    host.runFrames(1);
    release(74);
    host.runFrames(7);
    host.world.shooting = true;
    press(vk::j); // held again: this tick switches slow motion off at the hotkey step
    host.runFrames(1);
    const std::vector<std::string> names = host.frame().callNames();
    std::vector<std::string> landmarks;
    for (const std::string& name : names) {
        if (name == "SET_TIME_SCALE" || name == "IS_PED_SHOOTING" || name == "SET_TEXT_FONT") {
            // Repeats in a row are folded into one entry, so the indicator's two lines count as a
            // single SET_TEXT_FONT.
            if (landmarks.empty() || landmarks.back() != name) {
                landmarks.push_back(name);
            }
        }
    }
    EXPECT_THAT(landmarks, ElementsAre("SET_TIME_SCALE", "IS_PED_SHOOTING", "SET_TEXT_FONT",
                                       "SET_TIME_SCALE"));
    // The tick begins with slow motion still on and applies 0.3; the hotkey step then switches it
    // off and sets 1.0 within the same tick.
    EXPECT_THAT(host.frame().timeScales, ElementsAre(30.0f * 0.01f, 1.0f));
}

} // namespace
} // namespace kv::test
