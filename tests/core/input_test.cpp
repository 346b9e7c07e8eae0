// Keyboard table, hotkey test with its shared cooldown, controllers and rumble.
#include "plugin_fixture.h"

#include "key_codes.h"

#include "core/input.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using InputTest = PluginTest;

// The frames (1-based, the start-up frame being 1) in which slow motion switched.
std::vector<int> toggleFrames(standin::Host& host, int frames) {
    std::vector<int> switched;
    bool last = part::timescale::record.slowmoEnabled;
    for (int i = 0; i < frames; ++i) {
        host.runFrames(1);
        // Only the state at the end of a frame is compared, so two switches within one frame would
        // count as none.
        if (part::timescale::record.slowmoEnabled != last) {
            switched.push_back(host.frameCount());
            last = part::timescale::record.slowmoEnabled;
        }
    }
    return switched;
}

// At 16 ms a frame, a held key acts on the first frame that brings the cooldown below 1 ms: a
// cooldown that lands on exactly 0 lets it act, one that lands on 1 holds it a frame more.
struct RepeatCase {
    const char* name;
    const char* options;
    std::vector<int> frames; // the frames in which slow motion switched
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyRepeatTest : public PluginTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(KeyRepeatTest, AHeldKeyRepeatsItsActionEveryKeyCooldown) {
    startWith(GetParam().options);
    press(vk::j);
    EXPECT_EQ(toggleFrames(host, 28), GetParam().frames);
}

// The start-up frame sets the full cooldown: 100 - 6 * 16 = 4 still blocks in frame 7, and 100 - 7
// * 16 = -12 lets the key act in frame 8. Each action sets the full cooldown again and carries no
// leftover over, hence 7 frames to the next. With 97, frame 7 leaves 1, which blocks; with 96 it
// leaves 0, so the key acts every 6 frames.
INSTANTIATE_TEST_SUITE_P(
    Cooldowns, KeyRepeatTest,
    ::testing::Values(
        RepeatCase{"Of100Leaves4ThenMinus12", "", {8, 15, 22, 29}},
        RepeatCase{"ThatLandsOn1WaitsAFrameMore", "[Options]\nKey Cooldown=97\n", {8, 15, 22, 29}},
        RepeatCase{"ThatLandsOn0Acts", "[Options]\nKey Cooldown=96\n", {7, 13, 19, 25}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

TEST_F(InputTest, WithNoCooldownAHeldKeyActsOnEveryTick) {
    startWith("[Options]\nKey Cooldown=0\n");
    press(vk::j);
    // Even the start-up leaves no cooldown here, so the key acts from frame 2, the first one after
    // start().
    EXPECT_THAT(toggleFrames(host, 4), ::testing::ElementsAre(2, 3, 4, 5));
}

TEST_F(InputTest, AKeyReleasedBeforeTheCooldownEndsDoesNothingMoreUntilPressedAgain) {
    startWith();
    host.runFrames(8); // the start-up cooldown has run out
    press(vk::j);
    host.runFrames(1);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
    release(vk::j);
    // 320 ms is far beyond the 100 ms cooldown, so a key still counted as held would have switched
    // slow motion off again.
    host.runFrames(20);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
    press(vk::j);
    host.runFrames(1);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
}

TEST_F(InputTest, APressAndReleaseBetweenTwoTicksIsNeverSeen) {
    startWith();
    host.runFrames(8);
    press(vk::j);
    release(vk::j);
    host.runFrames(3);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
}

TEST_F(InputTest, AKeyWhoseReleaseIsLostCountsAsHeldFor5000Ms) {
    startWith();
    press(vk::j);
    // The limit is exclusive: at an age of 4999 ms the key still counts, at 5000 ms it does not.
    // No frame runs; only the clock moves.
    host.advanceClock(4999);
    EXPECT_TRUE(isKeyHeld(vk::j));
    host.advanceClock(1);
    EXPECT_FALSE(isKeyHeld(vk::j));
}

TEST_F(InputTest, TheHeldTestStaysRightWhenTheSystemClockWraps) {
    startWith();
    // 256 ms before the 32-bit count wraps. After 1000 ms it reads 744, so the age comes out right
    // only as an unsigned difference, and the next 4000 ms bring it to the 5000 ms limit.
    host.tickCount = 0xFFFFFF00u;
    press(vk::j);
    host.advanceClock(1000); // the count has wrapped past zero
    EXPECT_TRUE(isKeyHeld(vk::j));
    host.advanceClock(4000);
    EXPECT_FALSE(isKeyHeld(vk::j));
}

// A key that never had an event is never held, wherever the tick count stands, the moments just
// after its wrap included.
class KeyWithoutEventsTest : public PluginTest,
                             public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(KeyWithoutEventsTest, IsNeverHeld) {
    startWith();
    host.tickCount = GetParam();
    // An age test alone would take a zero time stamp for a press 100 ms ago at a tick count of
    // 100, so a key without events has to be told apart.
    EXPECT_FALSE(isKeyHeld(vk::j));
    EXPECT_FALSE(isKeyHeld(0));
    EXPECT_FALSE(isKeyHeld(253));
}

INSTANTIATE_TEST_SUITE_P(TickCounts, KeyWithoutEventsTest,
                         ::testing::Values(0u, 1u, 100u, 4999u, 5000u, 0xFFFFFFFFu),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "TickCount" + std::to_string(info.param);
                         });

TEST_F(InputTest, NoHotkeyFiresOnItsOwnWhenTheTickCountWraps) {
    // Set before the load, so the plug-in starts up 256 ms before the wrap. The 6.4 s then reach
    // more than 5000 ms past it, beyond the time a key can count as held.
    host.tickCount = 0xFFFFFF00u;
    startWith();
    bool anySwitched = false;
    for (int i = 0; i < 400; ++i) { // 6.4 s, across the wrap
        host.runFrames(1);
        // Latched, so that a switch undone in a later frame still fails the test.
        anySwitched = anySwitched || part::timescale::record.slowmoEnabled ||
                      part::menu::record.menuOpen || part::flash_run::record.flashModeEnabled ||
                      indicatorHidden();
    }
    EXPECT_FALSE(anySwitched);
}

TEST_F(InputTest, ANoticeStaysOpenWhenTheTickCountWraps) {
    host.tickCount = 0xFFFFFF00u;
    // startWith() would put First Start=0 in the file, so it is written directly here to raise the
    // notice.
    writeSettingsFile("[Startup]\nFirst Start=1\n");
    start();
    ASSERT_TRUE(noticeVisible());
    host.runFrames(400);
    EXPECT_TRUE(noticeVisible());
}

TEST_F(InputTest, AProcessClockSetBackPassesNoTimeAndKeepsTheHotkeysAlive) {
    startWith();
    host.runFrames(8);
    press(vk::j);
    host.runFrames(1);
    release(vk::j);
    ASSERT_TRUE(part::timescale::record.slowmoEnabled);
    const std::int32_t cooldown = hotkeyCooldown();
    host.stepProcessClock(-10000); // the system time is set back by ten seconds
    host.runFrames(1);
    // The clock went backwards, and the frame time must come out as 0: a negative one, taken off
    // the cooldown, would lengthen it by about ten seconds and leave the hotkeys dead.
    EXPECT_EQ(part::frame_clock::record.frameTime, 0);
    EXPECT_EQ(hotkeyCooldown(), cooldown);
    host.runFrames(8); // the cooldown runs out at the usual pace
    press(vk::j);
    host.runFrames(1);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
}

TEST_F(InputTest, CodesOf255AndAboveAreNeverStoredNorHeld) {
    // The toggle is bound to the code itself, so a stored event would switch slow motion once the
    // start-up cooldown ran out within the 20 frames.
    startWith("[Keys]\nToggle Slowmo=255\n");
    host.keyEvent(255, false);
    host.keyEvent(1000, false);
    EXPECT_FALSE(isKeyHeld(255));
    EXPECT_FALSE(isKeyHeld(1000));
    host.runFrames(20);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
}

TEST_F(InputTest, TheHandlerStoresTheEventsFlags) {
    startWith();
    host.keyEvent(vk::j, false, true, true);
    const KeyState& entry = keyState(vk::j);
    EXPECT_EQ(entry.time.load(), host.tickCount);
    EXPECT_EQ(entry.isWithAlt.load(), 1u);
    EXPECT_EQ(entry.wasDownBefore.load(), 1u);
    EXPECT_EQ(entry.isUpNow.load(), 0u);
}

TEST_F(InputTest, RumbleRunsItsTicksAndTheMotorsAreStoppedOnceWhenItEnds) {
    host.controllers[0].connected = true;
    startWith();
    host.runFrames(7);
    EXPECT_THAT(host.controllers[0].vibrationLog, ::testing::IsEmpty())
        << "no motor write while nothing rumbles";
    host.controllers[0].buttons = 128; // the toggle's button
    host.runFrames(1);
    host.controllers[0].buttons = 0;
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
    using Speeds = std::pair<std::uint16_t, std::uint16_t>;
    EXPECT_THAT(host.controllers[0].vibrationLog, ::testing::ElementsAre(Speeds{21845, 65535}));
    host.runFrames(9);
    EXPECT_EQ(host.controllers[0].vibrationLog.size(), 1u) << "nine ticks of rumble, no command";
    // The starting tick and the nine after it make ten ticks of rumble; the next one writes the
    // zero speeds.
    host.runFrames(1);
    EXPECT_THAT(host.controllers[0].vibrationLog,
                ::testing::ElementsAre(Speeds{21845, 65535}, Speeds{0, 0}));
    host.runFrames(120);
    EXPECT_EQ(host.controllers[0].vibrationLog.size(), 2u) << "stopped once, then left alone";
}

TEST_F(InputTest, OnlyTheLowestAnsweringControllerIsRead) {
    host.controllers[1].connected = true;
    host.controllers[3].connected = true;
    startWith();
    EXPECT_EQ(controllerPort(), 1u);
    EXPECT_THAT(controllerPorts(), ::testing::ElementsAre(1u, 3u));
    host.runFrames(10);
    host.controllers[3].buttons = 128;
    host.runFrames(2);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
    host.controllers[1].buttons = 128;
    // The ignored button started no cooldown, so the controller in use acts at once.
    host.runFrames(1);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
}

TEST_F(InputTest, WithoutControllersTheKeyboardWorksAndNothingRumbles) {
    startWith();
    EXPECT_EQ(controllerCount(), 0u);
    host.runFrames(8);
    press(vk::j);
    host.runFrames(1);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
    for (const standin::Controller& pad : host.controllers) {
        EXPECT_TRUE(pad.vibrationLog.empty());
    }
}

} // namespace
} // namespace kv::test
