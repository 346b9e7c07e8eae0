// Slow motion: applying the time scale, the toggle, the two steps and the shot sound.
#include "hotkey_fixture.h"
#include "wav_expectations.h"

#include "key_codes.h"

#include "case_names.h"

#include "core/sound.h"
#include "menu/key_capture.h"
#include "menu/page_rows.h"
#include "slowmo/timescale.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The expected sound is built from the same WAV on disk that the game plays, so a test can compare
// whole images byte for byte, header included.
class TimeScaleTest : public HotkeyTest {
  protected:
    // What the file scaled by factor sounds like, as the player gets it.
    std::vector<std::uint8_t> scaled(const std::string& file, float factor) {
        return samplesTimes(gameFileBytes("Kronavell/sounds/" + file), factor);
    }
};

// The order inside a tick shows here: the running scale is applied before the hotkeys are read.
// The tick that switches on therefore sets nothing, the next ones set 50 / 100 = 0.5, and the tick
// that switches off sets 0.5 first and then 1.0.
TEST_F(TimeScaleTest, WhileOnTheTimeScaleIsSetEveryTickAndOnceBackToNormalWhenSwitchedOff) {
    ready("[Saved]\nTimescale=50\n");
    tap(vk::j);
    EXPECT_TRUE(host.frame().timeScales.empty()) << "the slowed scale comes the tick after";
    host.runFrames(3);
    // frame(-1) is the last frame and frame(-3) the first of the three just run, which is the tick
    // right after the tap.
    EXPECT_THAT(host.frame(-3).timeScales, ElementsAre(0.5f));
    EXPECT_THAT(host.frame(-1).timeScales, ElementsAre(0.5f));
    // With the three frames above, this outlasts the key cooldown of seven ticks; a tap made
    // sooner would be ignored.
    host.runFrames(5);
    tap(vk::j);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.5f, 1.0f));
    host.runFrames(2);
    EXPECT_TRUE(host.frame().timeScales.empty());
}

TEST_F(TimeScaleTest, ToggleSoundsFollowTheTimescaleAtTheMomentOfTheSwitch) {
    ready("[Saved]\nTimescale=50\n[Options]\nVolume=80\n");
    tap(vk::j);
    ASSERT_EQ(host.sounds.size(), 1u);
    // The factor is volume * 0.005 * (100 - timescale) * 0.01, here 80 * 0.005 = 0.4 times 0.5, so
    // 0.2. The slower the game, the louder the switch.
    EXPECT_EQ(host.sounds[0].image, scaled("slowdown.wav", 80 * 0.005f * 50.0f * 0.01f));
    // Changed while slow motion is on, so the second sound must use the new value: 100 - 20 = 80
    // gives 0.4 * 0.8 = 0.32.
    part::settings::record.timescale = 20;
    host.runFrames(7);
    tap(vk::j);
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_EQ(host.sounds[1].image, scaled("speedup.wav", 80 * 0.005f * 80.0f * 0.01f));
    EXPECT_STREQ(indicatorStatus(), "Disabled");
}

// At timescale 100 the factor holds 100 - 100 = 0, so nothing is played, yet the mode is on and a
// scale of 1.0 is still set.
TEST_F(TimeScaleTest, AtNormalSpeedTheSwitchAndTheShotAreSilent) {
    ready();
    host.world.shooting = true;
    tap(vk::j);
    host.runFrames(3);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(1.0f));
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(TimeScaleTest, TheShotSoundPlaysOnEveryTickOfFiringInSlowMotionOnly) {
    ready("[Saved]\nTimescale=0\n[Options]\nVolume=60\n");
    host.world.shooting = true;
    host.runFrames(3);
    EXPECT_TRUE(host.sounds.empty()) << "not in slow motion";
    tap(vk::j);
    // Drops the sounds of the switching tick, so that the count below covers just the three ticks
    // of firing.
    host.sounds.clear();
    host.runFrames(3);
    ASSERT_EQ(host.sounds.size(), 3u);
    // The shot uses 0.01 per point of volume, twice the 0.005 of the switch sounds: 60 * 0.01 *
    // 1.0 = 0.6.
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
    // Test names may hold letters, digits and underscores, so a number such as -5 goes through
    // numberName instead of std::to_string, whose minus sign is not allowed.
    return std::string(c.key == vk::numpadPlus ? "Slower" : "Faster") + "From" +
           numberName(c.timescale) + "By" + numberName(c.step);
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
    // The line break belongs to the match: without it an expected 10 would also be found in
    // "Timescale=100".
    EXPECT_THAT(readSettingsFile(), HasSubstr("Timescale=" + std::to_string(c.expected) + "\n"));
    EXPECT_FALSE(part::timescale::record.slowmoEnabled) << "a step works with slow motion off";
    EXPECT_TRUE(host.sounds.empty());
}

// Each direction checks its own bound alone. Lowering stops at 0 (3 - 5 gives 0) and raising stops
// at 100 (98 + 5 gives 100), but a negative step passes the other end: 98 - (-5) = 103 and 2 +
// (-5) = -3. The huge values would leave the 32-bit range if added plainly, as 50 + 2147483647
// does, and must still end on the bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeScaleStepTest,
    ::testing::Values(StepCase{50, 5, vk::numpadPlus, 45}, StepCase{3, 5, vk::numpadPlus, 0},
                      StepCase{0, 5, vk::numpadPlus, 0}, StepCase{50, 5, vk::numpadMinus, 55},
                      StepCase{98, 5, vk::numpadMinus, 100}, StepCase{97, 5, vk::numpadMinus, 100},
                      StepCase{100, 5, vk::numpadMinus, 100},
                      StepCase{50, 2147483647, vk::numpadPlus, 0},
                      StepCase{50, 2147483647, vk::numpadMinus, 100},
                      StepCase{-2147483647, 100, vk::numpadPlus, 0},
                      StepCase{-5, 2, vk::numpadMinus, -3}, StepCase{98, -5, vk::numpadPlus, 103},
                      StepCase{2, -5, vk::numpadMinus, -3}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return stepName(info.param); });

// With the default step of 5 and seven ticks between repeats, the key acts on ticks 1, 8 and 15,
// which takes 100 down to 85.
TEST_F(TimeScaleStepTest, AHeldStepKeyRepeatsEveryCooldown) {
    ready();
    press(vk::numpadPlus);
    host.runFrames(15);
    EXPECT_EQ(settings.timescale, 85);
}

TEST_F(TimeScaleTest, KeyboardAloneDoesNotRumbleWhileKeyAndButtonTogetherDo) {
    host.controllers[0].connected = true;
    ready();
    // Forgets what start-up sent to the controller, so the empty log below speaks for the tap
    // alone.
    host.controllers[0].vibrationLog.clear();
    tap(vk::numpadPlus);
    EXPECT_THAT(host.controllers[0].vibrationLog, ::testing::IsEmpty());
    host.runFrames(7);
    host.controllers[0].vibrationLog.clear();
    host.controllers[0].buttons = 4; // D-pad left, the slow-down button
    press(vk::numpadPlus);
    host.runFrames(7);
    // The first tap made 95 of 100, and key and button together take one more step of 5, not two.
    EXPECT_EQ(settings.timescale, 90) << "once per cooldown, not once per input";
    // Counts this one motor setting among whatever else is logged, such as the setting that stops
    // the motors again.
    EXPECT_EQ(std::count(host.controllers[0].vibrationLog.begin(),
                         host.controllers[0].vibrationLog.end(),
                         std::pair<std::uint16_t, std::uint16_t>{0, 32767}),
              1);
}

} // namespace
} // namespace kv::test
