// Whole runs through the stand-in world, frame by frame: up a wall and over it, across water.
#include "flash_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace kv::test {
namespace {

// Sprinting with forward held at 7.5 m/s, frames of 20 ms (one step each), starting at the origin
// heading north (+y) with the feet on the ground at 0.
class FlashRunTest : public FlashTest {
  protected:
    void SetUp() override {
        FlashTest::SetUp();
        host.frameMs = 20;
        host.runFrames(1); // a frame of 20 ms before the run starts
        world().position = {0.0f, 0.0f, 1.0f};
        world().heading = 0.0f;
        part::flash_run::record.calculatedSpeed = 7.5f;
        holdSprint();
        holdForward();
    }

    struct Sample {
        std::int16_t flashState;
        standin::Point3 position;
    };
    std::vector<Sample> run(int frames) {
        std::vector<Sample> samples;
        for (int i = 0; i < frames; ++i) {
            host.runFrames(1);
            samples.push_back({part::flash_run::record.flashState, world().position});
        }
        return samples;
    }
};

TEST_F(FlashRunTest, ARunIntoAWallGoesUpItOverTheTopAndBackToTheGround) {
    part::settings::record.wallRunning = 1;
    world().scene.boxes.push_back({-20.0f, 10.0f, 0.0f, 20.0f, 10.4f, 8.0f});
    const auto samples = run(300);

    const auto firstWall = std::find_if(samples.begin(), samples.end(),
                                        [](const Sample& s) { return s.flashState == 2; });
    ASSERT_NE(firstWall, samples.end()) << "the wall run starts";
    EXPECT_GT(firstWall->position.y, 8.9f) << "within a metre of the wall";
    EXPECT_LT(firstWall->position.y, 10.0f);

    // Up the wall: rising, pressed against it, the pitch turning toward 90.
    const auto lastWall =
        std::find_if(firstWall, samples.end(), [](const Sample& s) { return s.flashState != 2; });
    ASSERT_NE(lastWall, samples.end());
    EXPECT_GT((lastWall - 1)->position.z, 7.5f);
    for (auto s = firstWall + 1; s != lastWall; ++s) {
        EXPECT_GT(s->position.z, (s - 1)->position.z);
        EXPECT_FLOAT_EQ(s->position.y, firstWall->position.y);
    }
    EXPECT_FLOAT_EQ(world().pitch, 90.0f);

    // Over the top, a flight, and running on beyond the wall.
    EXPECT_TRUE(
        std::any_of(lastWall, samples.end(), [](const Sample& s) { return s.flashState == 3; }));
    EXPECT_EQ(samples.back().flashState, 0);
    EXPECT_GT(samples.back().position.y, 10.4f);
    EXPECT_FLOAT_EQ(samples.back().position.z, 1.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 0.0f);
}

TEST_F(FlashRunTest, WithoutWallRunningTheWallStopsTheRun) {
    world().scene.boxes.push_back({-20.0f, 10.0f, 0.0f, 20.0f, 10.4f, 8.0f});
    const auto samples = run(150);
    EXPECT_TRUE(std::none_of(samples.begin(), samples.end(),
                             [](const Sample& s) { return s.flashState == 2; }));
    EXPECT_LT(samples.back().position.y, 10.0f);
    EXPECT_FLOAT_EQ(samples.back().position.z, 1.0f);
}

// A lake from y = 5 onward, its surface at 0 and its floor 10 m down.
class WaterRunTest : public FlashRunTest {
  protected:
    void SetUp() override {
        FlashRunTest::SetUp();
        world().scene.waterZ = 0.0f;
        world().scene.basins.push_back({-50.0f, 5.0f, 50.0f, 100.0f, -10.0f});
    }
};

TEST_F(WaterRunTest, WalkingOnWaterHoldsTheRunnerAtTheSurface) {
    part::settings::record.walkOnWater = 1;
    const auto samples = run(150);
    EXPECT_GT(samples.back().position.y, 20.0f);
    EXPECT_EQ(samples.back().flashState, 1);
    for (const Sample& s : samples) {
        if (s.position.y > 6.0f) {
            EXPECT_EQ(s.flashState, 1) << "at y " << s.position.y;
            EXPECT_NEAR(s.position.z, 0.0f, 0.01f) << "at y " << s.position.y;
        }
    }
}

TEST_F(WaterRunTest, WithoutTheOptionTheRunnerFallsInAndSwims) {
    const auto samples = run(150);
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(),
                            [](const Sample& s) { return s.flashState == 3; }));
    EXPECT_EQ(samples.back().flashState, 4) << "a swimmer is left to the game";
    EXPECT_LT(samples.back().position.z, -5.0f);
}

TEST_F(FlashRunTest, AtSixtyFramesPerSecondTheSpeedGrowsAndTheStickTurnsInRealTime) {
    struct Case {
        std::int32_t frameMs;
        int frames;
        int steps; // 20-ms steps in frames x frameMs
    };
    for (const Case& c : {Case{16, 50, 40}, Case{17, 40, 34}, Case{20, 30, 30}}) {
        host.frameMs = c.frameMs;
        run(1); // still measures the frame before it
        part::flash_run::record.flashStepCarry = 0;
        world().position = {0.0f, 0.0f, 1.0f};
        world().heading = 0.0f;
        holdLeft(); // 5 degrees a step
        part::flash_run::record.calculatedSpeed = 0.0f;
        int ticksThatStepped = 0;
        for (int i = 0; i < c.frames; ++i) {
            const float before = part::flash_run::record.calculatedSpeed;
            run(1);
            ASSERT_EQ(part::frame_clock::record.frameTime, c.frameMs);
            if (part::flash_run::record.calculatedSpeed != before) {
                ++ticksThatStepped;
            }
        }
        EXPECT_EQ(ticksThatStepped, c.steps) << c.frameMs << " ms: at most one step a tick";
        EXPECT_NEAR(part::flash_run::record.calculatedSpeed, static_cast<float>(c.steps) * 0.0706f,
                    1e-4f)
            << c.frameMs << " ms";
        EXPECT_NEAR(world().heading, static_cast<float>(c.steps) * 5.0f, 1e-3f)
            << c.frameMs << " ms";
    }
}

// Camera steering on, with the camera a quarter turn to the right of the run.
TEST_F(FlashRunTest, AfterAHitchTheRunGoesOnTheWayItHeadsAtItsSpeed) {
    part::settings::record.cameraSteering = 1;
    world().cameraYaw = -90.0f;
    for (const std::int32_t hitch : {150, 2500, 600000}) {
        world().position = {0.0f, 0.0f, 1.0f};
        world().heading = 0.0f;
        part::flash_run::record.calculatedSpeed = 7.0f;
        run(3);
        host.frameMs = hitch;
        run(1);
        const float speedBefore = part::flash_run::record.calculatedSpeed;
        host.frameMs = 20;
        run(1); // measures the hitch
        ASSERT_EQ(part::frame_clock::record.frameTime, hitch);
        const float h = part::flash_run::record.calculatedHeading;
        const float v = part::flash_run::record.calculatedSpeed;
        EXPECT_GE(h, 0.0f) << hitch;
        EXPECT_LE(h, 360.0f) << hitch;
        EXPECT_GE(world().heading, 0.0f) << hitch;
        EXPECT_LE(world().heading, 360.0f) << hitch;
        EXPECT_LE(v, speedBefore + 5.0f * 0.0706f + 1e-4f) << hitch << ": at most five steps";
        // The velocity points along the heading: x is not mirrored.
        EXPECT_NEAR(world().velocity.x, -std::sin(h * 3.1415927f / 180.0f) * v, 1e-3f) << hitch;
        EXPECT_NEAR(world().velocity.y, std::cos(h * 3.1415927f / 180.0f) * v, 1e-3f) << hitch;
        const auto after = run(20);
        EXPECT_EQ(after.back().flashState, 0) << hitch << ": still running on the ground";
        EXPECT_FLOAT_EQ(after.back().position.z, 1.0f) << hitch;
    }
}

TEST_F(FlashRunTest, DryGroundBelowSeaLevelHoldsNothing) {
    part::settings::record.walkOnWater = 1;
    world().scene.groundZ = -5.0f;
    world().position = {0.0f, 0.0f, -4.0f};
    const auto samples = run(100);
    for (const Sample& s : samples) {
        EXPECT_EQ(s.flashState, 0) << "at y " << s.position.y;
        EXPECT_FLOAT_EQ(s.position.z, -4.0f) << "at y " << s.position.y;
    }
    EXPECT_GT(samples.back().position.y, 10.0f);
}

// A lake level with the land from y = 5 to 30 (its shore from y = 0), and beyond it a dry hollow
// whose floor lies 3 m lower.
TEST_F(FlashRunTest, RunningOffALakeOntoLowerGroundLeavesTheLakeLevelBehind) {
    part::settings::record.walkOnWater = 1;
    world().scene.lakes.push_back({-50.0f, 0.0f, 50.0f, 30.0f, 0.0f});
    world().scene.basins.push_back({-50.0f, 5.0f, 50.0f, 30.0f, -10.0f});
    world().scene.basins.push_back({-50.0f, 30.0f, 50.0f, 100.0f, -3.0f});
    const auto samples = run(360);
    ASSERT_GT(samples.back().position.y, 45.0f);
    for (const Sample& s : samples) {
        if (s.position.y > 6.0f && s.position.y < 29.0f) {
            EXPECT_EQ(s.flashState, 1) << "on the lake at y " << s.position.y;
            EXPECT_NEAR(s.position.z, 0.0f, 0.01f) << "on the lake at y " << s.position.y;
        }
        if (s.position.y > 40.0f) {
            EXPECT_EQ(s.flashState, 0) << "in the hollow at y " << s.position.y;
            EXPECT_NEAR(s.position.z, -2.0f, 0.01f) << "in the hollow at y " << s.position.y;
        }
    }
}

} // namespace
} // namespace kv::test
