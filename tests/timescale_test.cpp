// Slow motion: applying the time scale, the toggle, the two steps, the shot sound and the Flash
// switch.
#include "plugin_fixture.h"

#include "case_names.h"

#include "core/sound.h"
#include "slowmo/timescale.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Windows virtual key codes. Mind the direction of the two step keys: keyPlus lowers the timescale
// and keyMinus raises it.
constexpr std::uint32_t keyJ = 74, keyPlus = 107, keyMinus = 109, keyZ = 90, keyF5 = 116;

class TimeScaleTest : public PluginTest {
  protected:
    // Starts and lets the start-up cooldown run out.
    void ready(const std::string& iniText = "") {
        startWith(iniText);
        // Seven ticks is the default key cooldown. A key pressed earlier would be ignored, and the
        // test would fail for a reason of its own.
        host.runFrames(7);
    }
    // Presses a key for exactly one tick.
    void tap(std::uint32_t key) {
        // The key is let go after the frame has run, so that one tick sees it. The cooldown it
        // starts is still running on return, which is why tests run seven frames before the next
        // tap.
        press(key);
        host.runFrames(1);
        release(key);
    }
    // What the file scaled by factor sounds like, as the player gets it.
    std::vector<std::uint8_t> scaled(const std::string& file, float factor) {
        std::ifstream in("Kronavell/sounds/" + file, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        // Uses the plugin's own scaling, so these tests check which file and factor were chosen;
        // the arithmetic on the samples is pinned by the scaling tests.
        scaleWavVolume(bytes.data(), static_cast<std::uint32_t>(bytes.size()), factor);
        return bytes;
    }
};

// On the switching tick the scale has already been dealt with when the key is read, so 0.5 first
// shows up one tick later. Switching off adds 1.0 in the same tick, after the 0.5, and later ticks
// set nothing, which leaves the game's scale alone.
TEST_F(TimeScaleTest, WhileOnTheTimeScaleIsSetEveryTickAndOnceBackToNormalWhenSwitchedOff) {
    ready("[Saved]\nTimescale=50\n");
    tap(keyJ);
    EXPECT_TRUE(host.frame().timeScales.empty()) << "the slowed scale comes the tick after";
    host.runFrames(3);
    EXPECT_THAT(host.frame(-3).timeScales, ElementsAre(0.5f));
    EXPECT_THAT(host.frame(-1).timeScales, ElementsAre(0.5f));
    host.runFrames(5);
    tap(keyJ);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.5f, 1.0f));
    host.runFrames(2);
    EXPECT_TRUE(host.frame().timeScales.empty());
}

TEST_F(TimeScaleTest, ToggleSoundsFollowTheTimescaleAtTheMomentOfTheSwitch) {
    ready("[Saved]\nTimescale=50\n[Options]\nVolume=80\n");
    tap(keyJ);
    ASSERT_EQ(host.sounds.size(), 1u);
    // 80 * 0.005 * 50 * 0.01 = 0.2, where the 50 is 100 minus the timescale.
    EXPECT_EQ(host.sounds[0].image, scaled("slowdown.wav", 80 * 0.005f * 50.0f * 0.01f));
    // Now 100 - 20 = 80, which gives 0.32. A factor remembered from switching on would still be
    // 0.2.
    settings.timescale = 20;
    host.runFrames(7);
    tap(keyJ);
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_EQ(host.sounds[1].image, scaled("speedup.wav", 80 * 0.005f * 80.0f * 0.01f));
    EXPECT_EQ(state.indicatorStatus, "Disabled");
}

// Normal speed is timescale 100, the default. Its distance from 100 is zero, so both sounds get a
// factor of zero and are left out, although slow motion counts as on.
TEST_F(TimeScaleTest, AtNormalSpeedTheSwitchAndTheShotAreSilent) {
    ready();
    host.world.shooting = true;
    tap(keyJ);
    host.runFrames(3);
    EXPECT_TRUE(state.slowmoEnabled);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(1.0f));
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(TimeScaleTest, TheShotSoundPlaysOnEveryTickOfFiringInSlowMotionOnly) {
    ready("[Saved]\nTimescale=0\n[Options]\nVolume=60\n");
    host.world.shooting = true;
    host.runFrames(3);
    EXPECT_TRUE(host.sounds.empty()) << "not in slow motion";
    tap(keyJ);
    // Removes what was played on the tick of the switch, leaving one sound for each of the three
    // frames that follow.
    host.sounds.clear();
    host.runFrames(3);
    ASSERT_EQ(host.sounds.size(), 3u);
    // At timescale 0 the slowness part is a full 1.0, so the factor is the volume alone: 60 * 0.01
    // = 0.6.
    EXPECT_EQ(host.sounds[2].image, scaled("shot_slowmo.wav", 60 * 0.01f * 100.0f * 0.01f));
    EXPECT_THAT(host.frame().callNames(),
                ::testing::IsSupersetOf({"PLAYER_PED_ID", "IS_PED_SHOOTING"}));
}

struct StepCase {
    std::int32_t timescale;
    std::int32_t step;
    std::uint32_t key;
    std::int32_t expected;
};

// The step key's name: the slower key lowers the timescale, the faster key raises it.
std::string stepName(const StepCase& c) {
    // GoogleTest accepts no minus sign in a test name, so numberName spells the numbers.
    return std::string(c.key == keyPlus ? "Slower" : "Faster") + "From" + numberName(c.timescale) +
           "By" + numberName(c.step);
}

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << stepName(c);
}

class TimeScaleStepTest : public TimeScaleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TimeScaleStepTest, StepsClampAndAreSavedAtOnce) {
    const StepCase& c = GetParam();
    ready("[Saved]\nTimescale=" + std::to_string(c.timescale) +
          "\n[Options]\nSlowmo Step=" + std::to_string(c.step) + "\n");
    tap(c.key);
    EXPECT_EQ(settings.timescale, c.expected);
    // Read right after the single tick of the tap, so the step has to write the file itself and
    // not leave it to some later save.
    EXPECT_THAT(readSettingsFile(), HasSubstr("Timescale=" + std::to_string(c.expected) + "\n"));
    EXPECT_FALSE(state.slowmoEnabled) << "a step works with slow motion off";
    EXPECT_TRUE(host.sounds.empty());
}

// The bound follows the direction of the key, not the sign of the step: the slower key checks 0
// and the faster key 100. So 98 with a step of -5 rises to 103 under the slower key. The cases
// near 2147483647 check that the sum does not overflow before it is clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeScaleStepTest,
    ::testing::Values(StepCase{50, 5, keyPlus, 45}, StepCase{3, 5, keyPlus, 0},
                      StepCase{0, 5, keyPlus, 0}, StepCase{50, 5, keyMinus, 55},
                      StepCase{98, 5, keyMinus, 100}, StepCase{97, 5, keyMinus, 100},
                      StepCase{100, 5, keyMinus, 100}, StepCase{50, 2147483647, keyPlus, 0},
                      StepCase{50, 2147483647, keyMinus, 100},
                      StepCase{-2147483647, 100, keyPlus, 0}, StepCase{-5, 2, keyMinus, -3},
                      StepCase{98, -5, keyPlus, 103}, StepCase{2, -5, keyMinus, -3}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return stepName(info.param); });

TEST_F(TimeScaleStepTest, AHeldStepKeyRepeatsEveryCooldown) {
    ready();
    press(keyPlus);
    // Steps fall on ticks 1, 8 and 15: three times 5 off the default 100 leaves 85.
    host.runFrames(15);
    EXPECT_EQ(settings.timescale, 85);
}

TEST_F(TimeScaleTest, KeyboardAloneDoesNotRumbleWhileKeyAndButtonTogetherDo) {
    host.controllers[0].connected = true;
    ready();
    host.controllers[0].vibrationLog.clear();
    tap(keyPlus);
    EXPECT_THAT(host.controllers[0].vibrationLog, ::testing::IsEmpty());
    host.runFrames(7);
    // Clears the log once more, so that the single rumble counted below belongs to the press of
    // key and button together.
    host.controllers[0].vibrationLog.clear();
    host.controllers[0].buttons = 4; // D-pad left, the slow-down button
    press(keyPlus);
    host.runFrames(7);
    // 100 went to 95 with the tap and goes to 90 here; two separate steps would have given 85.
    EXPECT_EQ(settings.timescale, 90) << "once per cooldown, not once per input";
    EXPECT_EQ(std::count(host.controllers[0].vibrationLog.begin(),
                         host.controllers[0].vibrationLog.end(),
                         std::pair<std::uint16_t, std::uint16_t>{0, 32767}),
              1);
}

TEST_F(TimeScaleTest, TheFlashSwitchStartsFromThePedsSpeedAndCleansUpWhenOff) {
    ready();
    host.world.speed = 6.5f;
    tap(keyZ);
    EXPECT_TRUE(state.flashModeEnabled);
    EXPECT_EQ(state.calculatedVelocity, 6.5f);
    EXPECT_EQ(state.indicatorStatus, "Disabled (Flash)");
    // The switch starts the shared cooldown, which also keeps the same press from acting on the
    // menu.
    EXPECT_EQ(state.menuCooldown, settings.keyCooldown);
    host.runFrames(7);
    // Pretends that a Flash animation is playing, since switching off stops an animation only if
    // one is marked as running.
    state.flashAnimDict = "amb@world_human_hiker_standing@male@";
    state.flashAnimName = "idle";
    state.animationRuns = true;
    tap(keyZ);
    EXPECT_FALSE(state.flashModeEnabled);
    EXPECT_FALSE(state.animationRuns);
    const std::vector<std::string> calls = host.frame().callTexts();
    const auto clear = std::find(calls.begin(), calls.end(), "CLEAR_TIMECYCLE_MODIFIER()");
    const auto stop = std::find(calls.begin(), calls.end(),
                                "STOP_ANIM_TASK(1, \"amb@world_human_hiker_standing@male@\", "
                                "\"idle\", -1.000000)");
    ASSERT_NE(clear, calls.end());
    ASSERT_NE(stop, calls.end());
    // Both iterators point into the same list of calls, so the smaller one was made first: the
    // screen effect is cleared before the animation is stopped.
    EXPECT_LT(clear, stop);
}

// The status line joins two independent switches: the word follows slow motion and "(Flash)"
// follows Flash mode. The second tap of J changes the word alone.
TEST_F(TimeScaleTest, SwitchingSlowMotionOffLeavesFlashModeOn) {
    ready("[Saved]\nTimescale=40\n");
    tap(keyJ);
    host.runFrames(7);
    tap(keyZ);
    host.runFrames(7);
    EXPECT_EQ(state.indicatorStatus, "Enabled (Flash)");
    tap(keyJ);
    EXPECT_TRUE(state.flashModeEnabled);
    EXPECT_EQ(state.indicatorStatus, "Disabled (Flash)");
}

TEST_F(TimeScaleTest, WithNoCooldownAllHotkeysActInOneTickInTheirOrder) {
    // Without a cooldown one hotkey does not block the next, so the order in which they are
    // handled can be seen within a single tick.
    ready("[Options]\nKey Cooldown=0\n");
    for (std::uint32_t key : {keyJ, keyPlus, keyMinus, keyF5, keyZ}) {
        press(key);
    }
    host.runFrames(1);
    EXPECT_TRUE(state.slowmoEnabled);
    // The result depends on the order: 100 - 5 + 5 is 100 again, but with the faster key first,
    // 100 would stay at its bound and then drop to 95.
    EXPECT_EQ(settings.timescale, 100); // down 5, then up 5
    EXPECT_TRUE(state.hideIndicator);
    EXPECT_TRUE(state.flashModeEnabled);
    // The Flash switch came after the toggle, so its status line shows both.
    EXPECT_EQ(state.indicatorStatus, "Enabled (Flash)");
}

// The faster key comes first of the three. At 100 it has nothing left to raise, but it still
// starts the cooldown, so neither the indicator nor the Flash switch reacts in this tick.
TEST_F(TimeScaleTest, WithACooldownOnlyTheFirstHotkeyInOrderActs) {
    ready();
    for (std::uint32_t key : {keyMinus, keyF5, keyZ}) {
        press(key);
    }
    host.runFrames(1);
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_FALSE(state.hideIndicator);
    EXPECT_FALSE(state.flashModeEnabled);
    EXPECT_THAT(readSettingsFile(), HasSubstr("Timescale=100"));
}

TEST_F(TimeScaleTest, NoHotkeyActsWhileAKeyCaptureIsUnderWay) {
    // The cooldown is set to 0 so that it cannot be what holds the keys back; the capture alone
    // has to do it.
    ready("[Options]\nKey Cooldown=0\n");
    // Set directly instead of through the menu, which would need key presses and frames of its
    // own.
    state.keyCaptureActive = true;
    state.keyCaptureTarget = KeyBindingId::keyFlash;
    for (std::uint32_t key : {keyJ, keyPlus, keyF5, keyZ}) {
        press(key);
    }
    host.runFrames(1);
    EXPECT_FALSE(state.slowmoEnabled);
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_FALSE(state.hideIndicator);
    EXPECT_FALSE(state.flashModeEnabled);
}

} // namespace
} // namespace kv::test
