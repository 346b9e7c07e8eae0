// Drawing primitives and the frontend sounds: each a fixed sequence of natives.
#include "plugin_fixture.h"

#include "core/frontend_sound.h"
#include "draw/draw.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;

using DisplayTest = PluginTest;

// These tests call the drawing and sound helpers directly and compare the exact natives they
// issue, arguments included. Each notes the length of the frame's call list first and compares
// only what was added after it. The lists are matched in full and in order, so an extra, missing
// or swapped native fails the test.
TEST_F(DisplayTest, DrawTextIssuesItsNineCallsWithTheWholeStyle) {
    startWith();
    const std::size_t before = host.frame().calls.size();
    drawText("", 1, 0.5f, 10, 20, 30, 0.25f, 0.75f);
    // Only text and position are passed here; font 4, scale 0.3, white and no centring come from
    // the helper, as the second group of nine calls shows.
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

// The arguments given land in the y and height places of DRAW_RECT, while x, width and the black
// fill with alpha 200 are the helper's own.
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

} // namespace
} // namespace kv::test
