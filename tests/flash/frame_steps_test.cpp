// The frame time Flash mode acts on: bounded against hitches, stepped in 20-ms steps whose
// remainder carries over to the next tick, and headings wrapped however far they turn.
#include "flash_fixture.h"

#include "flash/driver.h"
#include "flash/flash_run.h"
#include "flash/headings.h"
#include "flash/running.h"
#include "flash/surfaces.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace kv::test {
namespace {

// The tests use this both to predict speeds and, in stepsOf, to turn a gain in speed back into a
// number of steps.
constexpr float growthPerStep = 0.0706f; // 7.06 x 0.01 at multiplicator 1
constexpr float degrees = 3.1415927f / 180.0f;
constexpr std::int32_t longest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t mostNegative = std::numeric_limits<std::int32_t>::min();

// Sprinting with forward held at 7 m/s, heading 10 with the camera at 270 (a yaw of -90) and
// camera steering on: every 20-ms step turns the run 7 degrees (3.5 in the air) down through 0.
class FrameTimeTest : public FlashTest {
  protected:
    struct Outcome {
        float facing, calculated, speed, vx, vy, vz, pedHeading;
    };

    // Puts the inputs back to the same start and ticks once, so two calls differ only by frame
    // time and by ground or air. Clearing the carry matters: 19 ms left over from an earlier call
    // would turn a 1-ms frame into a step.
    Outcome tick(std::int32_t frameTime, bool inTheAir) {
        part::settings::record.cameraSteering = 1;
        part::settings::record.walkOnWater = 0;
        world().cameraYaw = -90.0f;
        world().heading = 10.0f;
        world().velocity = {};
        world().heightAboveGround = inTheAir ? 5.0f : 1.0f;
        holdSprint();
        holdForward();
        part::flash_run::record.calculatedSpeed = 7.0f;
        part::flash_run::record.velocityZ = 0.0f;
        part::flash_run::record.flashState = 0;
        part::flash_run::record.flashStepCarry = 0;
        part::frame_clock::record.frameTime = frameTime;
        flashTick();
        return {part::flash_run::record.facingHeading,
                part::flash_run::record.calculatedHeading,
                part::flash_run::record.calculatedSpeed,
                part::flash_run::record.velocityX,
                part::flash_run::record.velocityY,
                part::flash_run::record.velocityZ,
                world().heading};
    }

    // The frame times of successive ground-running ticks, and the 20-ms steps each one made,
    // read from the growth of the speed.
    std::vector<long> stepsOf(const std::vector<std::int32_t>& frameTimes) {
        // The carry is left as the caller set it. The speed restarts at 0 so that growth stays
        // linear: the list with the most steps makes 12, and 12 x 0.0706 = 0.85 is far below the
        // cap of 7.5.
        holdSprint();
        holdForward();
        world().heightAboveGround = 1.0f;
        part::flash_run::record.calculatedSpeed = 0.0f;
        std::vector<long> steps;
        for (const std::int32_t frameTime : frameTimes) {
            part::frame_clock::record.frameTime = frameTime;
            const float before = part::flash_run::record.calculatedSpeed;
            flashTick();
            // Dividing the gain by the growth of one step gives the step count, and rounding
            // removes the float error. This works only below the cap with forward held, since
            // above the cap the speed falls.
            steps.push_back(
                std::lround((part::flash_run::record.calculatedSpeed - before) / growthPerStep));
        }
        return steps;
    }
};

TEST_F(FrameTimeTest, AHitchActsLikeOneHundredMilliseconds) {
    struct Case {
        std::int32_t frameTime;
        std::int32_t actsLike;
    };
    const Case cases[] = {
        {101, 100},     {120, 100}, {250, 100}, {2500, 100},       {60000, 100},
        {longest, 100}, {-1, 0},    {-2500, 0}, {mostNegative, 0},
    };
    for (const bool inTheAir : {false, true}) {
        for (const Case& c : cases) {
            // The expected outcome comes from a tick at the bounded time, so this checks that two
            // runs are equal and leaves the values themselves to the next test.
            const Outcome expected = tick(c.actsLike, inTheAir);
            const Outcome got = tick(c.frameTime, inTheAir);
            const auto where = ::testing::Message()
                               << c.frameTime << " ms" << (inTheAir ? " in the air" : "");
            EXPECT_FLOAT_EQ(got.facing, expected.facing) << where;
            EXPECT_FLOAT_EQ(got.calculated, expected.calculated) << where;
            EXPECT_FLOAT_EQ(got.speed, expected.speed) << where;
            EXPECT_FLOAT_EQ(got.vx, expected.vx) << where;
            EXPECT_FLOAT_EQ(got.vy, expected.vy) << where;
            EXPECT_FLOAT_EQ(got.vz, expected.vz) << where;
            EXPECT_FLOAT_EQ(got.pedHeading, expected.pedHeading) << where;
        }
    }
}

TEST_F(FrameTimeTest, ALongHitchKeepsTheRunWholeAndPointedWhereItHeads) {
    // On the ground five steps: 35 degrees of camera steering and five steps of growth.
    Outcome o = tick(2500, false);
    // Five steps of 7 degrees take heading 10 to -25, which wraps to 335. The speed reaches 7.353,
    // still under the cap of 7.5, so no fall mixes into the growth.
    EXPECT_FLOAT_EQ(o.calculated, 335.0f);
    EXPECT_FLOAT_EQ(o.pedHeading, 335.0f);
    EXPECT_NEAR(o.speed, 7.0f + 5.0f * growthPerStep, 1e-5f) << "not doubled";
    // Heading 335 runs toward +y and +x: x is not mirrored.
    EXPECT_NEAR(o.vx, -std::sin(335.0f * degrees) * o.speed, 1e-4f);
    EXPECT_NEAR(o.vy, std::cos(335.0f * degrees) * o.speed, 1e-4f);
    EXPECT_GT(o.vx, 0.0f);

    // In the air half the turn and a fall of 100 ms of gravity.
    o = tick(2500, true);
    // Five steps of 3.5 degrees take 10 to -7.5, wrapped to 352.5. The speed stays at 7 because it
    // does not grow in the air, and the fall starts from the vertical speed of 0 set in tick.
    EXPECT_FLOAT_EQ(o.calculated, 352.5f);
    EXPECT_FLOAT_EQ(o.speed, 7.0f);
    EXPECT_FLOAT_EQ(o.vz, -0.981f);
    EXPECT_NEAR(o.vx, -std::sin(352.5f * degrees) * 7.0f, 1e-4f);
}

TEST_F(FrameTimeTest, StepsFollowRealTimeWithTheRemainderCarriedToTheNextTick) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> frameTimes;
        std::vector<long> steps;
    };
    // With 16-ms ticks the time on hand is 16, 32, 28, 24, 20, 16, so the first and last make no
    // step. For the hitch, 2500 is cut to 100 before the carried 19 is added: 119 gives five steps
    // and leaves 19, which 1 ms more completes.
    const Case cases[] = {
        {"60 fps: four ticks in five", {16, 16, 16, 16, 16, 16}, {0, 1, 1, 1, 1, 0}},
        {"17-ms ticks", {17, 17, 17, 17, 17, 17, 17}, {0, 1, 1, 1, 1, 1, 0}},
        {"multiples of 20 ms as ever", {20, 40, 60, 100, 20}, {1, 2, 3, 5, 1}},
        {"the 5 ms left of 45 complete a step with 19 more", {45, 19}, {2, 1}},
        {"30 fps", {33, 33, 33}, {1, 2, 1}},
        {"a hitch acts on the bound plus the carry", {19, 2500, 1}, {0, 5, 1}},
        {"a frame time below 0 makes no step and keeps the carry", {15, -40, 5}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        part::flash_run::record.flashStepCarry = 0;
        EXPECT_EQ(stepsOf(c.frameTimes), c.steps) << c.what;
    }
}

TEST_F(FrameTimeTest, EveryModeCarriesTheRemainder) {
    part::frame_clock::record.frameTime = 16;
    world().heightAboveGround = 5.0f; // no sprint: Flash mode stands by
    flashTick();
    // 16 ms make no step but are kept while the mode stands by. The next tick has 32 ms on hand,
    // makes one step and keeps 12.
    EXPECT_EQ(part::flash_run::record.flashStepCarry, 16);
    part::settings::record.walkOnWater = 0;
    holdSprint(); // in the air
    flashTick();
    ASSERT_EQ(part::flash_run::record.flashState, 3);
    EXPECT_EQ(part::flash_run::record.flashStepCarry, 12);
    // With the mode off, the third tick must leave the 12 alone; adding its 16 ms would give 28,
    // one step and a carry of 8.
    part::flash_run::record.flashModeEnabled = false;
    flashTick();
    EXPECT_EQ(part::flash_run::record.flashStepCarry, 12)
        << "Flash mode off: no time passes for its steps";
}

TEST_F(FrameTimeTest, SwitchingFlashModeOnStartsWithoutACarry) {
    // The carry goes 16, 12, 8. Had the 8 survived the switch, the first tick afterwards would
    // have 24 ms on hand and make a step, so the closing sequence shows the reset in the motion
    // too.
    EXPECT_EQ(stepsOf({16, 16, 16}), (std::vector<long>{0, 1, 1}));
    ASSERT_EQ(part::flash_run::record.flashStepCarry, 8);
    toggleFlashMode(); // off
    toggleFlashMode(); // on again
    EXPECT_EQ(part::flash_run::record.flashStepCarry, 0);
    EXPECT_EQ(stepsOf({16, 16}), (std::vector<long>{0, 1}));
}

TEST_F(FrameTimeTest, TheWallPitchGrowsByAtMostOneHundredMilliseconds) {
    part::settings::record.wallRunning = 1;
    struct Case {
        bool slowmo;
        float multiplicator;
        std::int32_t frameTime;
        float growth;
    };
    // 100 ms add 50 degrees at multiplicator 1 and 20 at 0.4, and longer frames add no more. With
    // slow motion on, a multiplicator of 4 still gives 50, so it does not scale the growth there.
    for (const Case& c : {Case{false, 1.0f, 100, 50.0f}, Case{false, 1.0f, 2500, 50.0f},
                          Case{false, 0.4f, longest, 20.0f}, Case{true, 4.0f, 2500, 50.0f},
                          Case{true, 4.0f, 101, 50.0f}, Case{false, 1.0f, -100, 0.0f}}) {
        part::timescale::record.slowmoEnabled = c.slowmo;
        part::flash_run::record.inverseTimeScale = c.multiplicator;
        part::frame_clock::record.frameTime = c.frameTime;
        part::flash_run::record.flashState = 2;
        part::flash_run::record.wallPitch = 10.0f;
        world().pitch = 0.0f;
        runOnWall();
        EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 10.0f + c.growth)
            << c.frameTime << " ms";
    }
}

TEST(WrapDegrees, AnyAngleComesIntoZeroToThreeHundredSixty) {
    struct Case {
        float angle, wrapped;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // 360 stays 360 while 720 becomes 0, so the range includes both ends. Otherwise whole turns
    // are dropped: -875 + 3 x 360 = 205. Infinities and NaN have no usable remainder and give 0.
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{359.5f, 359.5f}, Case{360.0f, 360.0f}, Case{-30.0f, 330.0f},
          Case{370.0f, 10.0f}, Case{529.0f, 169.0f}, Case{-875.0f, 205.0f}, Case{720.0f, 0.0f},
          Case{-720.0f, 0.0f}, Case{1.0e9f, 280.0f}, Case{-1.0e9f, 80.0f}, Case{infinity, 0.0f},
          Case{-infinity, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        const float wrapped = wrapDegrees(c.angle);
        EXPECT_FLOAT_EQ(wrapped, c.wrapped) << c.angle;
        // A negative zero equals 0 in the comparison above, so the sign is checked separately; the
        // floating-point remainder of -720 by 360 is -0.
        EXPECT_FALSE(std::signbit(wrapped)) << c.angle;
    }
}

TEST_F(FrameTimeTest, HeadingsManyTurnsOutOfRangeRunWhereTheyPoint) {
    part::flash_run::record.calculatedHeading = 889.0f; // 169
    part::flash_run::record.facingHeading = -875.0f;    // 205
    part::flash_run::record.calculatedSpeed = 10.0f;
    // Called without a tick, so no steering alters the headings first. The run follows the
    // calculated heading, about -1.91 in x and -9.82 in y, while the ped itself looks toward 205.
    applyFlashMotion();
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading, 169.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.facingHeading, 205.0f);
    EXPECT_FLOAT_EQ(world().heading, 205.0f);
    EXPECT_NEAR(part::flash_run::record.velocityX, -std::sin(169.0f * degrees) * 10.0f, 1e-4f);
    EXPECT_NEAR(part::flash_run::record.velocityY, std::cos(169.0f * degrees) * 10.0f, 1e-4f);
}

} // namespace
} // namespace kv::test
