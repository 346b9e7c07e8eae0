// The scenario parser: what good lines mean, what bad lines say and on which line.
#include "scenario/parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kv::sandbox {
namespace {

// Parses one line that must be good and hands back its single action for the checks below. EXPECT
// is used because gtest's ASSERT macros return without a value and do not compile in a function
// that returns one. A failure therefore goes on to the return, where the empty check keeps it from
// indexing a vector with no elements and gives a default Action instead.
Action only(const std::string& line) {
    const Scenario scenario = parseScenario(line);
    EXPECT_TRUE(scenario.ok()) << (scenario.ok() ? "" : scenario.errors[0].text());
    EXPECT_EQ(scenario.actions.size(), 1u) << line;
    return scenario.actions.empty() ? Action{} : scenario.actions[0];
}

TEST(ScenarioParser, KeysByMenuNameOrCodeWithDurations) {
    struct Case {
        const char* line;
        Verb verb;
        // A key code for keys, a mask of buttons for the controller, 0 for the verbs that take
        // neither.
        std::uint32_t code;
        int amount;
        // Tells the unit of amount: milliseconds when true, frames when false.
        bool inMilliseconds;
    };
    // Key names match whatever their case, and a code may be decimal or hex: "Plus" and "0x6B"
    // both give 107. Buttons joined by "+" are or-ed together, so dpad-down (0x0002) and A
    // (0x1000) give 0x1002. Without a duration the amount is one frame, and a bare number counts
    // frames. Seconds are stored as milliseconds, so "1.5 s" becomes 1500.
    const Case cases[] = {
        {"press Numpad 8", Verb::press, 104, 1, false},
        {"press numpad 8 for 9 frames", Verb::press, 104, 9, false},
        {"press J for 250 ms", Verb::press, 74, 250, true},
        {"press Plus for 1.5 s", Verb::press, 107, 1500, true},
        {"press Return for 3", Verb::press, 13, 3, false},
        {"press 0x6B", Verb::press, 107, 1, false},
        {"hold 90", Verb::hold, 90, 1, false},
        {"release Z", Verb::release, 90, 1, false},
        {"pad dpad-down+A for 2 frames", Verb::pad, 0x1002, 2, false},
        {"pad right-thumb", Verb::pad, 0x0080, 1, false},
        {"wait 2 s", Verb::wait, 0, 2000, true},
        {"wait 12", Verb::wait, 0, 12, false},
        {"wait 40ms", Verb::wait, 0, 40, true},
        {"shoot for 3 frames", Verb::shoot, 0, 3, false},
    };
    for (const Case& c : cases) {
        const Action action = only(c.line);
        EXPECT_EQ(action.verb, c.verb) << c.line;
        EXPECT_EQ(action.code, c.code) << c.line;
        EXPECT_EQ(action.duration.amount, c.amount) << c.line;
        EXPECT_EQ(action.duration.inMilliseconds, c.inMilliseconds) << c.line;
    }
}

// The parser keeps the written unit, and frames() converts once the frame length is known. A time
// that does not divide evenly is rounded up, so even 1 ms lasts one frame.
TEST(ScenarioParser, DurationsInTimeBecomeWholeFramesAtTheFrameLength) {
    EXPECT_EQ(only("wait 100 ms").duration.frames(16), 7); // 6.25 frames, rounded up
    // 99 / 33 is exactly 3, so rounding up must not add a fourth frame.
    EXPECT_EQ(only("wait 99 ms").duration.frames(33), 3);
    EXPECT_EQ(only("wait 1 ms").duration.frames(16), 1);
    // A duration counted in frames ignores the frame length.
    EXPECT_EQ(only("wait 5").duration.frames(100), 5);
}

TEST(ScenarioParser, SceneCameraSettingsAndPictures) {
    // The first word is the section and everything up to "=" is the key, so a key may hold spaces.
    Action setting = only("setting Options Wall Running = 1");
    EXPECT_EQ(setting.verb, Verb::setting);
    EXPECT_EQ(setting.section, "Options");
    EXPECT_EQ(setting.key, "Wall Running");
    EXPECT_EQ(setting.value, 1);
    EXPECT_EQ(only("setting Keys Toggle Slowmo=75").key, "Toggle Slowmo");
    EXPECT_EQ(only("setting Saved Timescale = -5").value, -5);
    // A section that itself holds a space needs the brackets; without them "Pad" would be the
    // section and "Menu Open Combo" the key.
    const Action padMenu = only("setting [Pad Menu] Open Combo = 768");
    EXPECT_EQ(padMenu.section, "Pad Menu");
    EXPECT_EQ(padMenu.key, "Open Combo");
    EXPECT_EQ(padMenu.value, 768);

    // Numbers keep the order they are written in.
    const Action wall = only("wall 30 -100 0 30.4 100 12");
    EXPECT_EQ(wall.numbers, (std::vector<float>{30.0f, -100.0f, 0.0f, 30.4f, 100.0f, 12.0f}));
    EXPECT_EQ(only("place 1 2 3").numbers.size(), 3u);
    // The fourth number is optional; the line above leaves it out and gets three.
    EXPECT_EQ(only("place 1 2 3 90").numbers[3], 90.0f);
    EXPECT_EQ(only("water -1.5").numbers[0], -1.5f);
    EXPECT_EQ(only("lake -20 5 20 200 0").verb, Verb::lake);
    EXPECT_EQ(only("basin -20 20 20 200 -8").numbers[4], -8.0f);

    const Action sprint = only("control sprint");
    // A control's name stands for a group and a number. With no value after it, the control is set
    // to 254; a number replaces that, and "off" means 0.
    EXPECT_EQ(sprint.group, 1);
    EXPECT_EQ(sprint.control, 21);
    EXPECT_EQ(sprint.value, 254);
    EXPECT_EQ(only("control right 200").value, 200);
    EXPECT_EQ(only("control forward off").value, 0);
    // A control without a name can be written as GROUP:NUMBER.
    EXPECT_EQ(only("control 0:22").control, 22);

    EXPECT_EQ(only("view first-person").value, 4);
    EXPECT_EQ(only("view third-person").value, 1);
    EXPECT_EQ(only("controller plugged").on, true);
    EXPECT_EQ(only("controller unplugged").on, false);
    EXPECT_EQ(only("hitch 4000").value, 4000);
    EXPECT_EQ(only("frame-ms 33").verb, Verb::frameMs);
    EXPECT_EQ(only("screenshot 01-menu_main").text, "01-menu_main");
    EXPECT_EQ(only("plot-time-scale eased").verb, Verb::plotTimeScale);
    EXPECT_EQ(only("aim").verb, Verb::aim);
    EXPECT_EQ(only("aim").value, 1);
    EXPECT_EQ(only("aim free").value, 1);
    EXPECT_EQ(only("aim lock-on").value, 2);
    EXPECT_EQ(only("aim off").value, 0);
    // In a spoken text "#" begins no comment and "+" joins nothing: the rest of the line is kept
    // as written.
    EXPECT_EQ(only("say keypad + steps it # down").text, "keypad + steps it # down");

    EXPECT_EQ(only("game-language 7").verb, Verb::gameLanguage);
    EXPECT_EQ(only("game-language 7").value, 7);

    const Action held = only("hold-file for 3 s");
    EXPECT_EQ(held.verb, Verb::holdFile);
    EXPECT_TRUE(held.on) << "it may be read";
    // 3000 ms / 16 ms is 187.5, rounded up to 188 frames.
    EXPECT_EQ(held.duration.frames(16), 188);
    const Action unreadable = only("hold-file unreadable for 20");
    EXPECT_FALSE(unreadable.on);
    EXPECT_EQ(unreadable.duration.frames(16), 20);
}

// Each line must give exactly one error and no action, so a half-understood line never runs.
// Messages are compared by a part of their text, which leaves the rest of the wording free.
TEST(ScenarioParser, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"jump", "unknown action \"jump\""},
        {"press Numpad 10", "unknown key \"Numpad 10\""},
        {"press", "expected a key"},
        {"press 255", "unknown key \"255\""},
        {"press J for 2 hours", "unknown unit \"hours\""},
        {"press J for", "expected a duration"},
        {"wait 0", "expected a duration"},
        {"wait 1.5 frames", "frames are counted whole"},
        {"wait soon", "expected a duration"},
        {"pad dpad-middle", "unknown controller buttons \"dpad-middle\""},
        {"controller maybe", "expected \"controller plugged\""},
        {"control jump", "unknown control \"jump\""},
        {"control sprint 300", "expected a control value"},
        {"setting Options Wall Running 1", "expected \"setting SECTION KEY = VALUE\""},
        {"setting Options = 1", "expected \"setting SECTION KEY = VALUE\""},
        {"setting [Pad Menu] = 1", "expected \"setting SECTION KEY = VALUE\""},
        {"setting Options Volume = loud", "expected a whole number"},
        {"place 1 2", "expected X Y Z"},
        {"wall 0 0 0 1 1", "expected two opposite corners"},
        {"lake 0 0 1 1", "expected X1 Y1 X2 Y2 SURFACE"},
        {"ground high", "\"high\" is not a number"},
        {"water nan", "\"nan\" is not a number"},
        {"view sideways", "expected first-person, third-person or a view mode"},
        {"hitch 0", "expected milliseconds from 1"},
        {"frame-ms", "expected \"frame-ms MS\""},
        {"start now", "\"start\" takes nothing after it"},
        {"screenshot ../escape", "a picture's name is made of"},
        {"screenshot", "expected one name"},
        {"say", "\"say\" needs a text"},
        {"shoot 3", "expected \"shoot\" or \"shoot for DURATION\""},
        {"aim for 3", "expected \"aim\", \"aim lock-on\" or \"aim off\""},
        {"plot-time-scale", "expected one name"},
        {"hold-file", "expected \"hold-file for DURATION\""},
        {"hold-file locked for 2 s", "expected \"hold-file for DURATION\""},
        {"hold-file for", "expected a duration"},
        {"game-language", "expected \"game-language N\""},
        {"game-language 13", "expected a language number"},
    };
    for (const Case& c : cases) {
        const Scenario scenario = parseScenario(c.line);
        // ASSERT, since the next lines read errors[0]; a failure here ends the test and leaves the
        // remaining cases unchecked.
        ASSERT_EQ(scenario.errors.size(), 1u) << c.line;
        EXPECT_EQ(scenario.errors[0].line, 1) << c.line;
        EXPECT_NE(scenario.errors[0].message.find(c.says), std::string::npos)
            << c.line << " said: " << scenario.errors[0].message;
        EXPECT_TRUE(scenario.actions.empty()) << c.line;
    }
}

// Parsing goes on after a bad line, so one pass reports all four. Comments and blank lines count
// towards the numbers, and the "\r" of a Windows line end must not show up in the message.
TEST(ScenarioParser, EveryBadLineIsReportedWithItsOwnLineNumber) {
    const Scenario scenario = parseScenario("# a comment\n"
                                            "\n"
                                            "press Numpad 99\n"
                                            "  wait 3\n"
                                            "screenshot one\n"
                                            "\t# another comment\n"
                                            "teleport 1 2 3\r\n"
                                            "screenshot one\n"
                                            "press J\n"
                                            "plot-time-scale one\n");
    ASSERT_EQ(scenario.errors.size(), 4u);
    EXPECT_EQ(scenario.errors[0].line, 3);
    EXPECT_EQ(scenario.errors[1].line, 7);
    EXPECT_EQ(scenario.errors[1].text(), "line 7: unknown action \"teleport\"");
    EXPECT_EQ(scenario.errors[2].line, 8);
    // A second picture of the same name is an error that points back to the line that took the
    // name first.
    EXPECT_NE(scenario.errors[2].message.find("already taken on line 5"), std::string::npos);
    EXPECT_EQ(scenario.errors[3].line, 10) << "a plot's name is a picture's name too";
    EXPECT_FALSE(scenario.ok());
    // The good lines keep their own numbers.
    ASSERT_EQ(scenario.actions.size(), 3u);
    EXPECT_EQ(scenario.actions[0].line, 4);
    EXPECT_EQ(scenario.actions[1].line, 5);
    EXPECT_EQ(scenario.actions[2].line, 9);
}

// Reads whatever lies in the scenarios folder, so a new scenario is covered without a change here,
// and a file of another kind put there would be parsed as one too.
TEST(ScenarioParser, EveryScenarioInTheRepositoryReads) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KRONAVELL_SANDBOX_SCENARIOS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const Scenario scenario = parseScenario(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        EXPECT_TRUE(scenario.ok()) << entry.path() << ": " << scenario.errors[0].text();
        // Also catches a file that could not be opened: it reads as empty text and yields no
        // actions.
        EXPECT_FALSE(scenario.actions.empty()) << entry.path();
        ++files;
    }
    // Without a minimum, an empty folder would pass with nothing checked.
    EXPECT_GE(files, 4);
}

} // namespace
} // namespace kv::sandbox
