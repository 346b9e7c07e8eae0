// Slow motion while the player aims ("While Aiming" in "Slow Motion"): an aim, free or locked on,
// switches slow motion on as the toggle does (its sound and indicator, no rumble, no cooldown),
// its end switches it off again, and a hand toggle always has the last word.
#include "hotkey_fixture.h"
#include "key_codes.h"
#include "wav_expectations.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AimTest : public HotkeyTest {
  protected:
    void readyToAim(const std::string& iniText = "") {
        ready("[Slow Motion]\nWhile Aiming=1\n" + iniText);
    }
    // The player aims freely (or locks on) for one frame more, or stops.
    void aim(bool on = true) {
        host.world.freeAiming = on;
        host.runFrames(1);
    }
    void lockOn(bool on = true) {
        host.world.lockedOn = on;
        host.runFrames(1);
    }
    std::vector<std::uint8_t> scaled(const std::string& file, float factor) {
        return samplesTimes(gameFileBytes("Kronavell/sounds/" + file), factor);
    }
    int calls(const std::string& name) const {
        int count = 0;
        for (const standin::FrameRecord& frame : host.frames()) {
            count += static_cast<int>(frame.callsOf(name).size());
        }
        return count;
    }
};

TEST_F(AimTest, AnAimSwitchesOnAsTheToggleDoesAndItsEndSwitchesOff) {
    readyToAim("[Saved]\nTimescale=50\n[Options]\nVolume=80\n");
    aim();
    EXPECT_TRUE(isSlowmoEnabled());
    EXPECT_STREQ(indicatorStatus(), "Enabled");
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0].image, scaled("slowdown.wav", 80 * 0.005f * 50.0f * 0.01f));
    EXPECT_THAT(host.frame().timeScales, IsEmpty()) << "the slowed scale comes the tick after";
    aim();
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.5f));
    aim(false);
    EXPECT_FALSE(isSlowmoEnabled());
    EXPECT_STREQ(indicatorStatus(), "Disabled");
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_EQ(host.sounds[1].image, scaled("speedup.wav", 80 * 0.005f * 50.0f * 0.01f));
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.5f, 1.0f));
    host.runFrames(2);
    EXPECT_THAT(host.frame().timeScales, IsEmpty());
}

TEST_F(AimTest, ALockOnCountsAsAnAim) {
    readyToAim();
    lockOn();
    EXPECT_TRUE(isSlowmoEnabled());
    host.world.freeAiming = true; // from locked on to aiming freely: the same aim
    lockOn(false);
    EXPECT_TRUE(isSlowmoEnabled());
    aim(false);
    EXPECT_FALSE(isSlowmoEnabled());
}

// The hotkey cooldown of 100 ms is not started by an aim's switch (nor does it rumble: it never
// goes through the toggle): a key pressed in the very next tick acts.
TEST_F(AimTest, AnAimDoesNotStartTheHotkeyCooldown) {
    readyToAim("[Saved]\nTimescale=50\n");
    aim();
    ASSERT_TRUE(isSlowmoEnabled());
    tap(vk::numpadPlus);
    EXPECT_EQ(settings.timescale, 45);
    host.world.freeAiming = true;
    host.runFrames(7);
    aim(false);
    ASSERT_FALSE(isSlowmoEnabled());
    tap(vk::numpadPlus);
    EXPECT_EQ(settings.timescale, 40);
}

// Each case: what happens frame by frame, and whether slow motion is on after each. 'a' aims,
// '.' does not, 't' taps the toggle with the aim held as it was, 'T' taps it as an aim starts.
struct HandCase {
    const char* name;
    const char* steps;
    const char* expected; // '1' on, '0' off after each step
};

void PrintTo(const HandCase& c, std::ostream* out) {
    *out << c.name;
}

class AimAndHandTest : public AimTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(AimAndHandTest, TheHandToggleWins) {
    const HandCase& c = GetParam();
    readyToAim("[Options]\nKey Cooldown=0\n");
    std::string seen;
    bool aiming = false;
    for (const char* step = c.steps; *step != '\0'; ++step) {
        if (*step == 't' || *step == 'T') {
            aiming = aiming || *step == 'T';
            host.world.freeAiming = aiming;
            tap(vk::j);
        } else {
            aiming = *step == 'a';
            aim(aiming);
        }
        seen += isSlowmoEnabled() ? '1' : '0';
    }
    EXPECT_EQ(seen, c.expected) << c.steps;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimAndHandTest,
    ::testing::Values(HandCase{"OnByHandStaysOnThroughAnAim", "t.aa..", "111111"},
                      HandCase{"OffByHandDuringAnAimStaysOffUntilTheNextAim", "aataa..aa.",
                               "1100000110"},
                      HandCase{"OnByHandDuringAnAimOutlastsIt", "aatt..", "110111"},
                      HandCase{"OnByHandAfterAnAimOutlastsTheNextAim", "aa..t.aa..", "1100111111"},
                      HandCase{"OffByHandInTheTickAnAimStarts", "Taa..", "00000"},
                      HandCase{"EachAimAgain", "a.a.a.", "101010"}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

TEST_F(AimTest, WithTheKeyAt0TheAimNativesAreNotCalledOutsideFlashMode) {
    readyToAim();
    part::settings::record.slowmoWhileAiming = 0;
    host.world.freeAiming = true;
    host.world.lockedOn = true;
    const int freeBefore = calls("IS_PLAYER_FREE_AIMING");
    const int lockedBefore = calls("IS_PLAYER_TARGETTING_ANYTHING");
    host.runFrames(10);
    EXPECT_FALSE(isSlowmoEnabled());
    EXPECT_EQ(calls("IS_PLAYER_FREE_AIMING"), freeBefore);
    EXPECT_EQ(calls("IS_PLAYER_TARGETTING_ANYTHING"), lockedBefore);
}

TEST_F(AimTest, TheTickAsksOnceAndAsksAboutALockOnOnlyWhenNotAimingFreely) {
    readyToAim();
    host.runFrames(1);
    EXPECT_THAT(
        host.frame().callTexts(),
        ::testing::IsSupersetOf({"IS_PLAYER_FREE_AIMING(0)", "IS_PLAYER_TARGETTING_ANYTHING(0)"}));
    EXPECT_EQ(host.frame().callsOf("IS_PLAYER_FREE_AIMING").size(), 1u);
    EXPECT_EQ(host.frame().callsOf("IS_PLAYER_TARGETTING_ANYTHING").size(), 1u);
    aim();
    EXPECT_EQ(host.frame().callsOf("IS_PLAYER_FREE_AIMING").size(), 1u);
    EXPECT_THAT(host.frame().callsOf("IS_PLAYER_TARGETTING_ANYTHING"), IsEmpty());
}

// Already aiming when the key is set: the first tick that asks sees an aim start.
TEST_F(AimTest, TheKeySetWhileAimingActsAtTheNextTick) {
    ready();
    aim();
    aim();
    EXPECT_FALSE(isSlowmoEnabled());
    part::settings::record.slowmoWhileAiming = 1;
    aim();
    EXPECT_TRUE(isSlowmoEnabled());
}

// With an ease the aim's switch eases in and out like the toggle's.
TEST_F(AimTest, AnAimEasesInAndOutWithAnEase) {
    host.frameMs = 25;
    ready("[Saved]\nTimescale=50\n[Slow Motion]\nWhile Aiming=1\nEase=100\n");
    aim();
    std::vector<float> scales;
    for (int i = 0; i < 5; ++i) {
        aim();
        scales.push_back(host.frame().timeScales.at(0));
    }
    EXPECT_THAT(scales, ElementsAre(0.921875f, 0.75f, 0.578125f, 0.5f, 0.5f));
    aim(false);
    scales.clear();
    for (int i = 0; i < 4; ++i) {
        host.runFrames(1);
        scales.push_back(host.frame().timeScales.at(0));
    }
    EXPECT_THAT(scales, ElementsAre(0.578125f, 0.75f, 0.921875f, 1.0f));
    host.runFrames(1);
    EXPECT_THAT(host.frame().timeScales, IsEmpty());
}

} // namespace
} // namespace kv::test
