// The debug overlay switched on from the settings file.
#include "plugin_fixture.h"

#include "key_codes.h"

#include <gmock/gmock.h>

#include <ctime>
#include <regex>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The build's time and date: the commit's (the build's SOURCE_DATE_EPOCH) in UTC, as __TIME__ " "
// __DATE__ would write them, here by the C library.
std::string commitTimestamp() {
    // The constant counts seconds since 1970, so the expected text does not depend on the time
    // zone of the machine running the test.
    const std::time_t epoch = KRONAVELL_SOURCE_DATE_EPOCH;
    std::tm utc{};
    gmtime_r(&epoch, &utc);
    char text[32];
    // %e pads a one-digit day with a space, as __DATE__ does; %d would write a zero there and fail
    // on the first nine days of a month. The text is always 20 characters, well within the buffer.
    std::strftime(text, sizeof text, "%H:%M:%S %b %e %Y", &utc);
    return text;
}

struct DebugRow {
    std::string label;
    std::string value;
};

class OverlayTest : public PluginTest {
  protected:
    void startWithOverlay(bool on = true) {
        // The file is written before the plug-in starts, so the switch is read from the settings
        // like any other stored value.
        writeSettingsFile(std::string("[Startup]\nFirst Start=0\n[Debug]\nHUD=") +
                          (on ? "1" : "0") + "\n");
        start();
    }
    // The debug texts of the last frame, paired label and value by their row.
    std::vector<DebugRow> debugRows() const {
        std::vector<DebugRow> found;
        const std::vector<standin::DrawnText>& texts = host.frame().texts;
        // Writing i + 1 on the left keeps an empty list out of the loop; size() - 1 would wrap
        // round to a huge unsigned number.
        for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
            const standin::DrawnText& label = texts[i];
            const standin::DrawnText& value = texts[i + 1];
            // The overlay's texts are told from the indicator's and the menu's by font, alignment
            // and column. The floats are compared exactly, so a change to the overlay's columns
            // must be made here too, or no row is found.
            if (label.font == 4 && !label.centred && label.x == 0.8f && value.x == 0.9f &&
                value.y == label.y) {
                found.push_back({label.text, value.text});
                // The value has been used up, so the scan goes on at the next label.
                ++i;
            }
        }
        return found;
    }
    std::string valueOf(const std::string& label) const {
        for (const DebugRow& row : debugRows()) {
            if (row.label == label) {
                return row.value;
            }
        }
        // A marker rather than an empty string, so that a missing row cannot be mistaken for a row
        // with an empty value.
        return "(no row)";
    }
};

TEST_F(OverlayTest, ShowsItsRowsInOrderWithTheirFormats) {
    startWithOverlay();
    // The parts are set after the start, so that loading the settings cannot overwrite them, and
    // one frame then draws them. Flash mode stays off. The fractions used, such as 12.5 and
    // 270.125, are exact in binary and so print without rounding.
    part::timescale::record.slowmoEnabled = true;
    part::menu::record.menuSelection = 3;
    part::flash_run::record.flashState = -1;
    part::flash_run::record.inverseTimeScale = 12.5f;
    part::flash_run::record.calculatedSpeed = -0.25f;
    // The nearest float to 1e20 is 100000002004087734272, and the row has to show all 21 digits of
    // it, which also tests the room in the value's buffer.
    part::flash_run::record.playerZ = 1e20f;
    part::input::record.controllerPorts = {0, 2, 3};
    part::settings::record.particleFx = 2;
    part::settings::record.wallRunning = 1;
    host.world.speed = 3.5f;
    host.world.heading = 270.125f;
    host.runFrames(1);
    const std::vector<DebugRow> rows = debugRows();
    ASSERT_EQ(rows.size(), 28u) << "26 rows and the two counters";
    std::vector<std::string> labels;
    std::vector<std::string> values;
    for (const DebugRow& row : rows) {
        labels.push_back(row.label);
        values.push_back(row.value);
    }
    EXPECT_THAT(labels, ElementsAreArray({"Timestamp",
                                          "Version",
                                          "Frametime",
                                          "Slowmo Enabled",
                                          "Timescale",
                                          "Hide Indicator",
                                          "Menu Open",
                                          "Menu Selection",
                                          "Menu Cooldown",
                                          "Number of Controllers",
                                          "Flash Mode Enabled",
                                          "Flash State",
                                          "Multiplicator",
                                          "Allow Particle FX",
                                          "Walk On Water",
                                          "Wall Running",
                                          "Camera Steering in 3rd Pers.",
                                          "Animation Runs",
                                          "Velocity",
                                          "Velocity (Calculated)",
                                          "Heading",
                                          "Heading (Calculated)",
                                          "Camera Rotation",
                                          "Water Height",
                                          "Ground Height",
                                          "Player Height",
                                          "Rays casted this tick:",
                                          "Hits registered this tick:"}));
    // The shape is checked before the exact text, so a failure tells a wrong format from a wrong
    // moment. The seconds may reach 60, for a leap second.
    EXPECT_TRUE(std::regex_match(
        values[0], std::regex(R"([0-2]\d:[0-5]\d:[0-6]\d [A-Z][a-z]{2} [ 1-3]\d \d{4})")))
        << values[0];
    EXPECT_EQ(values[0], commitTimestamp());
    // The build time has been checked, so a fixed word takes its place and the remaining values
    // can be compared as one list.
    values[0] = "(build)";
    // The shared cooldown was lowered by this tick's frame time before the overlay read it.
    const std::vector<std::string> expected{"(build)",
                                            "0.8a",
                                            "16",
                                            "1",
                                            "100",
                                            "0",
                                            "0",
                                            "3",
                                            std::to_string(hotkeyCooldown()),
                                            "3",
                                            "0",
                                            "-1",
                                            "12.500000",
                                            "2",
                                            "0",
                                            "1",
                                            "0",
                                            "0",
                                            "3.500000",
                                            "-0.250000",
                                            "270.125000",
                                            "0.000000",
                                            "0.000000",
                                            "0.000000",
                                            "0.000000",
                                            "100000002004087734272.000000",
                                            "0",
                                            "0"};
    EXPECT_EQ(values, expected);
}

TEST_F(OverlayTest, LooksUpThePlayerAfreshForSpeedAndHeadingBeforeReadingTheScreen) {
    startWithOverlay();
    // A chosen handle shows that both natives are given the ped the lookup answered.
    host.world.playerPed = 42;
    host.runFrames(1);
    std::vector<std::string> names;
    std::vector<std::int64_t> pedArgs;
    for (const standin::NativeCallRecord& call : host.frame().calls) {
        // The first question about the screen marks where the overlay begins to draw. Other parts
        // have called natives before that point, so only the last four names are compared.
        if (call.name == "_GET_SCREEN_ACTIVE_RESOLUTION") {
            break;
        }
        names.push_back(call.name);
        if (call.name == "GET_ENTITY_SPEED" || call.name == "GET_ENTITY_HEADING") {
            pedArgs.push_back(call.integerArg(0));
        }
    }
    // Stepping back four from the end is valid only when at least four names were recorded.
    ASSERT_GE(names.size(), 4u);
    EXPECT_THAT(
        std::vector<std::string>(names.end() - 4, names.end()),
        ElementsAre("PLAYER_PED_ID", "GET_ENTITY_SPEED", "PLAYER_PED_ID", "GET_ENTITY_HEADING"));
    EXPECT_THAT(pedArgs, ElementsAre(42, 42));
}

TEST_F(OverlayTest, EachRowIsLabelValueThenAStripOnePixelShortOfTheRow) {
    startWithOverlay();
    host.world.screenHeight = 1080;
    host.runFrames(1);
    const standin::FrameRecord& frame = host.frame();
    // One pixel is 1/1080 of the screen's height, so the strip is about 0.01907 high and leaves a
    // thin gap below the full row of 0.02.
    const float strip = 0.02f - 1.0f / 1080.0f;
    // Rows and strips in drawing order: text, text, rect per row.
    std::vector<std::string> order;
    for (const standin::NativeCallRecord& call : frame.calls) {
        if (call.name == "_DRAW_TEXT") {
            order.push_back("text");
        } else if (call.name == "DRAW_RECT") {
            order.push_back("rect");
        }
    }
    // 28 rows with two texts and a rectangle each make 84 draws. Later draws in the frame, such as
    // the indicator's, may push the count higher, hence no exact size.
    ASSERT_GE(order.size(), 84u);
    ASSERT_GE(frame.rects.size(), 28u);
    for (int row = 0; row < 26; ++row) {
        const float y = static_cast<float>(row) * 0.02f;
        // Each row adds two texts and one rectangle, so row 25 has texts 50 and 51 and rectangle
        // 25.
        const standin::DrawnText& label = frame.texts[static_cast<std::size_t>(2 * row)];
        const standin::DrawnText& value = frame.texts[static_cast<std::size_t>(2 * row + 1)];
        const standin::DrawnRect& back = frame.rects[static_cast<std::size_t>(row)];
        EXPECT_EQ(label.y, y) << row;
        EXPECT_EQ(value.y, y) << row;
        EXPECT_EQ(label.x, 0.8f);
        EXPECT_EQ(value.x, 0.9f);
        EXPECT_EQ(label.scale, 0.3f);
        EXPECT_EQ(value.red + value.green + value.blue, 3 * 255);
        // A rectangle is placed by its centre, a text by its top, hence the half row of 0.01. The
        // offset does not shrink with the strip.
        EXPECT_EQ(back.y, y + 0.01f) << row;
        EXPECT_EQ(back.height, strip) << row;
        // Centred on 0.9 and 0.2 wide, the strip runs from 0.8 to the right edge and lies behind
        // both columns.
        EXPECT_EQ(back.x, 0.9f);
        EXPECT_EQ(back.width, 0.2f);
        EXPECT_EQ(back.alpha, 200);
    }
    // The counters are drawn after the 26 rows, so their texts start at 52 and their rectangles at
    // 26. They stand at the foot of the screen, not at 0.52 where a next row would be.
    for (int counter = 0; counter < 2; ++counter) {
        const standin::DrawnText& label = frame.texts[static_cast<std::size_t>(52 + 2 * counter)];
        const standin::DrawnRect& back = frame.rects[static_cast<std::size_t>(26 + counter)];
        EXPECT_EQ(label.y, counter == 0 ? 0.96f : 0.98f);
        EXPECT_EQ(back.y, counter == 0 ? 0.97f : 0.99f);
        EXPECT_EQ(back.height, strip);
    }
    std::vector<std::string> expectedOrder;
    for (int i = 0; i < 28; ++i) {
        expectedOrder.insert(expectedOrder.end(), {"text", "text", "rect"});
    }
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 84), expectedOrder);
    // The screen is asked twice in the whole frame, not once for each row.
    EXPECT_EQ(frame.callsOf("_GET_SCREEN_ACTIVE_RESOLUTION").size(), 2u);
}

TEST_F(OverlayTest, AScreenWithoutAHeightGetsFullRows) {
    startWithOverlay();
    // Dividing one pixel by this height would give infinity, so the strip is expected to keep the
    // full 0.02 of its row.
    host.world.screenHeight = 0;
    host.runFrames(1);
    for (std::size_t row = 0; row < 28; ++row) {
        // at() throws when a rectangle is missing, so too few rows fail the test instead of
        // reading past the end.
        EXPECT_EQ(host.frame().rects.at(row).height, 0.02f) << row;
    }
}

TEST_F(OverlayTest, TheCountersShowTheProbesSinceTheLastFrameAndStartAgainFromZero) {
    startWithOverlay();
    part::flash_run::record.raysCast = 7;
    part::flash_run::record.hitsRegistered = 3;
    host.runFrames(1);
    EXPECT_EQ(valueOf("Rays casted this tick:"), "7");
    EXPECT_EQ(valueOf("Hits registered this tick:"), "3");
    // The rows above still show 7 and 3, so the counters are cleared only after they have been
    // read.
    EXPECT_EQ(part::flash_run::record.raysCast, 0u);
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 0u);
    host.runFrames(1);
    EXPECT_EQ(valueOf("Rays casted this tick:"), "0");
}

TEST_F(OverlayTest, WithTheSwitchClearNothingIsDrawnAndTheCountersStay) {
    startWithOverlay(false);
    // The clearing goes with the drawing: with the overlay off, the count of 7 must survive the
    // frame.
    part::flash_run::record.raysCast = 7;
    host.runFrames(1);
    EXPECT_THAT(debugRows(), IsEmpty());
    EXPECT_TRUE(host.frame().callsOf("_GET_SCREEN_ACTIVE_RESOLUTION").empty());
    EXPECT_EQ(part::flash_run::record.raysCast, 7u);
}

TEST_F(OverlayTest, FollowsTheMenuAndTheSwitches) {
    startWithOverlay();
    // These frames let the key cooldown run out, so that the menu key is accepted.
    host.runFrames(10);
    press(vk::o);
    host.runFrames(1);
    release(vk::o);
    // One more frame makes sure the rows are drawn after the menu has opened.
    host.runFrames(1);
    EXPECT_EQ(valueOf("Menu Open"), "1");
    EXPECT_EQ(valueOf("Menu Selection"), "0");
    // The switch is changed in memory without a restart, and the very next frame has to obey it.
    part::settings::record.debugHud = 0;
    host.runFrames(1);
    EXPECT_THAT(debugRows(), IsEmpty());
}

} // namespace
} // namespace kv::test
