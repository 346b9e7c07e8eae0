// Slow motion eased in and out ("Ease" in "Slow Motion"): every change of the game's time scale
// moves along an ease-in-out curve over that many milliseconds, one SET_TIME_SCALE a tick, and
// ends exactly on the scale slow motion asks for; switched off it ends with one 1.0 and then
// leaves the time scale alone.
#include "case_names.h"
#include "hotkey_fixture.h"
#include "key_codes.h"

#include "slowmo/ease.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// --- the curve ---

struct CurveCase {
    const char* name;
    float from, to;
    std::int32_t startMs, nowMs, lengthMs;
    float expected;
};

void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.name;
}

class EaseCurveTest : public ::testing::TestWithParam<CurveCase> {};

// Smoothstep of a quarter, a half and three quarters is 0.15625, 0.5 and 0.84375.
TEST_P(EaseCurveTest, GivesTheScaleAtThatTime) {
    const CurveCase& c = GetParam();
    EXPECT_FLOAT_EQ(easedScale({c.from, c.to, c.startMs, c.lengthMs}, c.nowMs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EaseCurveTest,
    ::testing::Values(CurveCase{"AtTheStart", 1.0f, 0.5f, 1000, 1000, 100, 1.0f},
                      CurveCase{"AQuarterIn", 1.0f, 0.5f, 1000, 1025, 100, 0.921875f},
                      CurveCase{"HalfWay", 1.0f, 0.5f, 1000, 1050, 100, 0.75f},
                      CurveCase{"ThreeQuartersIn", 1.0f, 0.5f, 1000, 1075, 100, 0.578125f},
                      CurveCase{"AtTheEnd", 1.0f, 0.5f, 1000, 1100, 100, 0.5f},
                      CurveCase{"LongAfter", 1.0f, 0.5f, 1000, 90000, 100, 0.5f},
                      CurveCase{"BeforeTheStart", 1.0f, 0.5f, 1000, 400, 100, 1.0f},
                      CurveCase{"UpAQuarterIn", 0.5f, 1.0f, 0, 25, 100, 0.578125f},
                      CurveCase{"AThirdIn", 1.0f, 0.0f, 0, 1, 3, 0.74074074f}, // 1 - 7/27
                      CurveCase{"NoLength", 1.0f, 0.25f, 0, 0, 0, 0.25f},
                      CurveCase{"NoLengthAndTheClockSetBack", 1.0f, 0.25f, 500, 0, 0, 0.25f},
                      CurveCase{"HalfWayAcrossTheClocksWrap", 1.0f, 0.5f, 2147483640, -2147483606,
                                100, 0.75f}),
    NamedCase{});

TEST(EaseCurveTest, NeverOvershootsAndNeverTurnsBack) {
    const std::pair<float, float> moves[] = {
        {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.79999995f}, {0.049999997f, 0.05f}, {0.3f, 0.7f}};
    for (const auto& [from, to] : moves) {
        float before = from;
        for (std::int32_t now = 0; now <= 5000; ++now) {
            const float scale = easedScale({from, to, 0, 5000}, now);
            ASSERT_GE(scale, std::min(from, to)) << from << " to " << to << " at " << now;
            ASSERT_LE(scale, std::max(from, to)) << from << " to " << to << " at " << now;
            ASSERT_LE(std::abs(to - scale), std::abs(to - before))
                << from << " to " << to << " turns back at " << now;
            before = scale;
        }
        EXPECT_EQ(before, to) << "ends exactly";
    }
}

TEST(EaseCurveTest, TheSettingIsHeldFromNoneToFiveSeconds) {
    EXPECT_EQ(easeLength(-40), 0);
    EXPECT_EQ(easeLength(0), 0);
    EXPECT_EQ(easeLength(350), 350);
    EXPECT_EQ(easeLength(5000), 5000);
    EXPECT_EQ(easeLength(2147483647), 5000);
}

// --- the plug-in, with 25-ms frames: an ease of 100 ms moves over four ticks ---

class EaseTest : public HotkeyTest {
  protected:
    void readyWith(const std::string& iniText) {
        host.frameMs = 25;
        ready("[Options]\nKey Cooldown=0\n" + iniText);
    }
    // Runs n frames; the time scales each set.
    std::vector<std::vector<float>> scalesOver(int n) {
        std::vector<std::vector<float>> scales;
        for (int i = 0; i < n; ++i) {
            host.runFrames(1);
            scales.push_back(host.frame().timeScales);
        }
        return scales;
    }
    using Scales = std::vector<std::vector<float>>;
};

TEST_F(EaseTest, SwitchingOnEasesFromNormalSpeedToTheStrength) {
    readyWith("[Saved]\nTimescale=50\n[Slow Motion]\nEase=100\n");
    tap(vk::j);
    EXPECT_THAT(host.frame().timeScales, IsEmpty());
    ASSERT_EQ(host.sounds.size(), 1u) << "the switch's sound comes at the switch";
    EXPECT_STREQ(indicatorStatus(), "Enabled");
    EXPECT_EQ(scalesOver(6), (Scales{{0.921875f}, {0.75f}, {0.578125f}, {0.5f}, {0.5f}, {0.5f}}));
    EXPECT_EQ(host.sounds.size(), 1u);
}

TEST_F(EaseTest, SwitchingOffEasesBackAndEndsWithOneCallWithOne) {
    readyWith("[Saved]\nTimescale=50\n[Slow Motion]\nEase=100\n");
    tap(vk::j);
    host.runFrames(8);
    tap(vk::j);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.5f)) << "no 1.0 at the switch";
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_STREQ(indicatorStatus(), "Disabled");
    EXPECT_EQ(scalesOver(7), (Scales{{0.578125f}, {0.75f}, {0.921875f}, {1.0f}, {}, {}, {}}));
}

TEST_F(EaseTest, AStepWhileOnEasesFromTheOldStrengthToTheNewOneAndIsSavedAtOnce) {
    readyWith("[Saved]\nTimescale=50\n[Slow Motion]\nEase=100\n");
    tap(vk::j);
    host.runFrames(8);
    tap(vk::numpadPlus);
    EXPECT_EQ(settings.timescale, 45);
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("Timescale=45"));
    const Scales scales = scalesOver(5);
    ASSERT_EQ(scales.size(), 5u);
    for (std::size_t i = 0; i < scales.size(); ++i) {
        ASSERT_EQ(scales[i].size(), 1u) << "one call a tick, tick " << i;
    }
    EXPECT_THAT(scales[0], ElementsAre(FloatEq(0.4921875f)));
    EXPECT_THAT(scales[1], ElementsAre(FloatEq(0.475f)));
    EXPECT_THAT(scales[2], ElementsAre(FloatEq(0.4578125f)));
    EXPECT_EQ(scales[3][0], 0.45f);
    EXPECT_EQ(scales[4][0], 0.45f);
}

TEST_F(EaseTest, ASwitchDuringAnEaseStartsOverFromTheScaleTheGameHasNow) {
    readyWith("[Saved]\nTimescale=50\n[Slow Motion]\nEase=100\n");
    tap(vk::j);
    EXPECT_EQ(scalesOver(1), (Scales{{0.921875f}}));
    tap(vk::j); // its tick still sets the way on, then switches off
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.75f));
    // From 0.75 back to 1.0: a quarter, half, three quarters and all of the way.
    EXPECT_EQ(scalesOver(5), (Scales{{0.7890625f}, {0.875f}, {0.9609375f}, {1.0f}, {}}));
}

// The end is the strength in single precision, as slow motion without an ease sets it: 80 % is
// 0.79999995, one step below the float nearest 0.8.
TEST_F(EaseTest, TheEaseEndsExactlyOnTheStrengthInSinglePrecision) {
    readyWith("[Saved]\nTimescale=80\n[Slow Motion]\nEase=70\n");
    tap(vk::j);
    const Scales scales = scalesOver(4);
    ASSERT_EQ(scales.size(), 4u);
    ASSERT_EQ(scales[2].size(), 1u);
    EXPECT_EQ(scales[2][0], 0.79999995f) << "70 ms in, at the third tick";
    EXPECT_NE(scales[2][0], 0.8f);
    EXPECT_EQ(scales[3], std::vector<float>{0.79999995f});
    EXPECT_GT(scales[1][0], 0.79999995f);
    EXPECT_LT(scales[0][0], 1.0f);
}

TEST_F(EaseTest, AHitchEndsTheEaseAtOnceAndAClockSetBackHoldsTheScale) {
    readyWith("[Saved]\nTimescale=0\n[Slow Motion]\nEase=200\n");
    tap(vk::j);
    EXPECT_EQ(scalesOver(2), (Scales{{0.95703125f}, {0.84375f}})); // 25 and 50 of 200 ms
    host.stepProcessClock(-1000);
    EXPECT_EQ(scalesOver(2), (Scales{{0.84375f}, {0.84375f}})) << "held, not turned back";
    host.frameMs = 4000;
    host.runFrames(1);
    host.frameMs = 25;
    EXPECT_EQ(scalesOver(1), (Scales{{0.0f}}));
}

TEST_F(EaseTest, AtNormalSpeedTheSwitchOffStillEndsWithOneCallWithOne) {
    readyWith("[Slow Motion]\nEase=300\n");
    tap(vk::j);
    EXPECT_EQ(scalesOver(2), (Scales{{1.0f}, {1.0f}}));
    tap(vk::j);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(1.0f));
    EXPECT_EQ(scalesOver(3), (Scales{{1.0f}, {}, {}}));
}

// A hand-edited ease beyond five seconds is five seconds; a negative one is none.
TEST_F(EaseTest, AnEaseOutsideItsRangeIsHeldToIt) {
    readyWith("[Saved]\nTimescale=50\n[Slow Motion]\nEase=-300\n");
    tap(vk::j);
    EXPECT_EQ(scalesOver(1), (Scales{{0.5f}}));
    tap(vk::j);
    EXPECT_THAT(host.frame().timeScales, ElementsAre(0.5f, 1.0f)) << "whole, as without an ease";

    part::settings::record.slowmoEase = 90000;
    host.frameMs = 2500;
    tap(vk::j);
    EXPECT_EQ(scalesOver(2), (Scales{{0.75f}, {0.5f}})) << "half of 5000 ms, then all of it";
}

// Flash mode's speed factor follows the strength, not the eased scale.
TEST_F(EaseTest, FlashModeFollowsTheStrengthAtOnceWhileTheScaleEases) {
    readyWith("[Saved]\nTimescale=50\n[Slow Motion]\nEase=1000\n");
    tap(vk::j);
    host.runFrames(2);
    ASSERT_LT(host.world.timeScale, 1.0f);
    ASSERT_GT(host.world.timeScale, 0.5f);
    EXPECT_EQ(part::flash_run::record.inverseTimeScale, 2.0f);
}

} // namespace
} // namespace kv::test
