// The status indicator: its colour, its fixed sequence of natives, and the key that hides it.
#include "plugin_fixture.h"

#include "case_names.h"
#include "key_codes.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;

using DisplayTest = PluginTest;

// Red is 255 in each case, so only the two channels that change are listed.
struct ColourCase {
    std::int32_t timescale;
    std::int32_t green;
    std::int32_t blue;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << "timescale " << c.timescale;
}

class IndicatorColourTest : public PluginTest, public ::testing::WithParamInterface<ColourCase> {};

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

// The values sit on both sides of each change of colour: white down to 10, yellow from 9 to 1, red
// at 0 and below.
INSTANTIATE_TEST_SUITE_P(Cases, IndicatorColourTest,
                         ::testing::Values(ColourCase{100, 255, 255}, ColourCase{10, 255, 255},
                                           ColourCase{9, 255, 0}, ColourCase{5, 255, 0},
                                           ColourCase{1, 255, 0}, ColourCase{0, 0, 0},
                                           ColourCase{-4, 0, 0}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) {
                             // GoogleTest allows no minus sign in a test name, so the number goes
                             // through a helper instead of plain to_string.
                             return "Timescale" + numberName(info.param.timescale);
                         });

TEST_F(DisplayTest, TheIndicatorIsTwoLinesThenItsBackingThenTheClosingNative) {
    startWith("[Saved]\nTimescale=50\n");
    // Idle frames let the key cooldown run out; a press inside it would be ignored.
    host.runFrames(7);
    press(vk::j);
    host.runFrames(2);
    const standin::FrameRecord& frame = host.frame();
    ASSERT_GE(frame.texts.size(), 2u);
    EXPECT_EQ(frame.texts[0].text, "Slowmo: 50 %");
    EXPECT_EQ(frame.texts[0].y, 0.005f);
    EXPECT_EQ(frame.texts[0].scale, 0.35f);
    EXPECT_EQ(frame.texts[1].text, "Enabled");
    EXPECT_EQ(frame.texts[1].y, 0.02f);
    const std::vector<std::string> calls = frame.callTexts();
    // The rectangle is given by its centre: 0.025 with a height of 0.05 covers 0 to 0.05, behind
    // both text lines at 0.005 and 0.02.
    const auto backing = std::find(calls.begin(), calls.end(),
                                   "DRAW_RECT(0.500000, 0.025000, 0.100000, 0.050000, 0, 255, "
                                   "255, 75, 0)");
    // The neighbours of this iterator are read next, so a missing rectangle has to end the test
    // here.
    ASSERT_NE(backing, calls.end());
    EXPECT_EQ(*(backing + 1), "GET_ASPECT_RATIO(0)");
    EXPECT_EQ(*(backing - 1), "_DRAW_TEXT(0.500000, 0.020000, 0)");
}

TEST_F(DisplayTest, TheIndicatorKeyHidesWithASoundAndShowsSilently) {
    startWith();
    host.runFrames(7);
    press(vk::f5);
    host.runFrames(1);
    // 116 is the virtual-key code of F5.
    release(116);
    EXPECT_TRUE(indicatorHidden());
    EXPECT_THAT(host.frame().frontendSounds, ElementsAre("SOUND_SHOP_BUY_DENIED"));
    // The flag and the sound come in the frame of the press; the missing text is checked one frame
    // later.
    host.runFrames(1);
    EXPECT_EQ(host.frame().findText("Slowmo: "), nullptr);
    press(vk::f5); // within the cooldown: ignored
    host.runFrames(1);
    release(116);
    EXPECT_TRUE(indicatorHidden());
    host.runFrames(7);
    press(vk::f5);
    host.runFrames(1);
    EXPECT_FALSE(indicatorHidden());
    // A frame record holds the sounds of its own frame, so the earlier denied sound cannot show up
    // here.
    EXPECT_TRUE(host.frame().frontendSounds.empty());
}

} // namespace
} // namespace kv::test
