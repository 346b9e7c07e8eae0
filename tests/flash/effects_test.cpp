// The running animation, the sparks and the motion blur.
#include "flash_fixture.h"

#include "flash/effects.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using FlashEffectsTest = FlashTest;

// These tests call the effect functions one at a time and check their natives: the running clip,
// its rate, the sparks and the motion blur. The functions share the run record, where the
// calculated speed and the running flag decide whether a clip starts, goes on or ends, and the
// spark handle is carried from burst to burst. A clip starts above 0.5 but ends only at 0, so a
// speed wavering around the threshold does not restart it. The animation dictionary is requested
// and released on every update, whether or not a clip starts.
TEST_F(FlashEffectsTest, AClipStartsOnlyAboveHalfAMetrePerSecond) {
    part::flash_run::record.calculatedSpeed = 0.5f;
    auto calls = callsDuring(updateFlashAnimation);
    EXPECT_THAT(names(calls), ElementsAre("REQUEST_ANIM_DICT", "REMOVE_ANIM_DICT"));
    EXPECT_FALSE(part::flash_run::record.animationRuns);

    part::flash_run::record.calculatedSpeed = 0.50001f;
    calls = callsDuring(updateFlashAnimation);
    EXPECT_THAT(names(calls), ElementsAre("REQUEST_ANIM_DICT", "PLAYER_PED_ID", "TASK_PLAY_ANIM",
                                          "REMOVE_ANIM_DICT"));
    EXPECT_EQ(calls[2].text(), "TASK_PLAY_ANIM(1, \"move_m@generic\", \"sprint\", 8.000000, "
                               "-8.000000, -1, 9, 0.000000, 0, 0, 0)");
    EXPECT_EQ(calls[0].textArg(0), "move_m@generic");
    EXPECT_EQ(calls[3].textArg(0), "move_m@generic");
    EXPECT_TRUE(part::flash_run::record.animationRuns);
    EXPECT_EQ(world().animation, "move_m@generic/sprint");

    // Running already: not started again, whatever the speed.
    part::flash_run::record.calculatedSpeed = 30.0f;
    EXPECT_THAT(names(callsDuring(updateFlashAnimation)),
                ElementsAre("REQUEST_ANIM_DICT", "REMOVE_ANIM_DICT"));
}

TEST_F(FlashEffectsTest, OnlyASpeedOfExactlyZeroEndsTheClip) {
    part::flash_run::record.animationRuns = true;
    part::flash_run::record.calculatedSpeed = 0.001f;
    EXPECT_THAT(names(callsDuring(updateFlashAnimation)),
                ElementsAre("REQUEST_ANIM_DICT", "REMOVE_ANIM_DICT"));
    EXPECT_TRUE(part::flash_run::record.animationRuns);

    // Zero is compared exactly: 0.001 above left the clip running. The stop happens between the
    // request and the release of the dictionary.
    part::flash_run::record.calculatedSpeed = 0.0f;
    const auto calls = callsDuring(updateFlashAnimation);
    EXPECT_THAT(names(calls),
                ElementsAre("REQUEST_ANIM_DICT", "TASK_FORCE_MOTION_STATE", "REMOVE_ANIM_DICT"));
    EXPECT_FALSE(part::flash_run::record.animationRuns);
}

TEST_F(FlashEffectsTest, StoppingForcesTheMotionStateByItsThirtyTwoBitPattern) {
    part::flash_run::record.playerPed = 7;
    const auto calls = callsDuring(stopFlashAnimation);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text(), "TASK_FORCE_MOTION_STATE(7, -530524, 0)");
    // The number -530524 has the 32-bit pattern FFF7E7A4. In the 64-bit argument slot the upper
    // half must be zero; sign extension would fill it with ones and make a different word.
    EXPECT_EQ(calls[0].args[1].word, 0xFFF7E7A4u) << "pushed zero-extended, not sign-extended";
}

TEST_F(FlashEffectsTest, TheAnimationRateFollowsTheSpeed) {
    // The rate is the speed divided by 7.06, so 14.12 plays the clip at double rate and 0 freezes
    // it.
    for (const auto& [speed, rate] : {std::pair{7.06f, 1.0f}, {14.12f, 2.0f}, {0.0f, 0.0f}}) {
        part::flash_run::record.calculatedSpeed = speed;
        const auto calls = callsDuring(setRunAnimationRate);
        ASSERT_THAT(names(calls), ElementsAre("SET_ANIM_RATE"));
        EXPECT_EQ(calls[0].integerArg(0), 1);
        EXPECT_FLOAT_EQ(calls[0].floatArg(1), rate) << speed;
        EXPECT_EQ(calls[0].args[2].word, 0u);
        EXPECT_EQ(calls[0].args[3].word, 0u);
    }
}

TEST_F(FlashEffectsTest, SparksBurstAtBothFeetAndTheRightFootsAnswerIsKept) {
    part::flash_run::record.playerPed = 3;
    const auto calls = callsDuring(emitSparks);
    EXPECT_THAT(names(calls),
                ElementsAre("HAS_NAMED_PTFX_ASSET_LOADED", "REQUEST_NAMED_PTFX_ASSET",
                            "DOES_PARTICLE_FX_LOOPED_EXIST", "_SET_PTFX_ASSET_NEXT_CALL",
                            "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE",
                            "DOES_PARTICLE_FX_LOOPED_EXIST", "_SET_PTFX_ASSET_NEXT_CALL",
                            "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE"));
    EXPECT_EQ(calls[0].textArg(0), "core");
    EXPECT_EQ(calls[1].textArg(0), "core");
    EXPECT_EQ(calls[3].textArg(0), "core");
    EXPECT_EQ(calls[4].text(),
              "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE(\"ent_sht_electrical_box\", "
              "3, 0.000000, -0.100000, 0.000000, 0.000000, 180.000000, 0.000000, "
              "14201, 0.500000, 0, 0, 0)");
    // Argument 8 is the bone: 14201 for the first burst and 52301 for the second.
    EXPECT_EQ(calls[7].integerArg(8), 52301);
    // The stand-in numbers the bursts 1 (left) and 2 (right).
    EXPECT_EQ(part::flash_run::record.sparkHandle, 2);
    // The left foot's result is not stored before the right foot's test, so both tests ask about
    // the handle held when the function was entered.
    EXPECT_EQ(calls[5].integerArg(0), 0) << "the second test still asks about the old handle";

    // Loaded now: not requested again.
    EXPECT_EQ(only(callsDuring(emitSparks), "REQUEST_NAMED_PTFX_ASSET").size(), 0u);
    // The second round yields 3 and 4, and again the later one is kept.
    EXPECT_EQ(part::flash_run::record.sparkHandle, 4);
}

// Each foot makes its own test, so the question is asked twice and neither burst starts. With no
// new handle to store, the old 9 must survive.
TEST_F(FlashEffectsTest, NoSparksWhileTheGameReportsALoopedEffect) {
    world().loopedEffectExists = true;
    world().ptfxAssetLoaded = true;
    part::flash_run::record.sparkHandle = 9;
    EXPECT_THAT(names(callsDuring(emitSparks)),
                ElementsAre("HAS_NAMED_PTFX_ASSET_LOADED", "DOES_PARTICLE_FX_LOOPED_EXIST",
                            "DOES_PARTICLE_FX_LOOPED_EXIST"));
    EXPECT_EQ(part::flash_run::record.sparkHandle, 9);
}

TEST_F(FlashEffectsTest, MotionBlurStrengthFollowsSpeedAndIntensityUnclamped) {
    struct Case {
        float speed;
        std::int32_t intensity;
        float strength;
    };
    // Strength is speed / 30 x intensity / 100: 12 m/s at 50 gives 0.4 x 0.5 = 0.2. There is no
    // upper limit, so 90 m/s at 100 gives 3.0.
    for (const Case& c : {Case{30.0f, 100, 1.0f}, Case{30.0f, 200, 2.0f}, Case{15.0f, 100, 0.5f},
                          Case{12.0f, 50, 0.2f}, Case{90.0f, 100, 3.0f}, Case{30.0f, 0, 0.0f}}) {
        // The blur follows the speed the game reports for the ped, not the calculated speed that
        // drives the animation.
        world().speed = c.speed;
        part::settings::record.effectIntensity = c.intensity;
        const auto calls = callsDuring(applyMotionBlur);
        ASSERT_THAT(names(calls),
                    ElementsAre("PLAYER_PED_ID", "GET_ENTITY_SPEED",
                                "SET_TIMECYCLE_MODIFIER_STRENGTH", "SET_TIMECYCLE_MODIFIER"));
        EXPECT_FLOAT_EQ(calls[2].floatArg(0), c.strength) << c.speed << " m/s at " << c.intensity;
        EXPECT_EQ(calls[3].textArg(0), "rply_motionblur");
    }
}

} // namespace
} // namespace kv::test
