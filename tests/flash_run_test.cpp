// Whole runs through the stand-in world, frame by frame: up a wall and over it, across water.
#include "flash_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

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
        state.calculatedVelocity = 7.5f;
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
            samples.push_back({state.flashState, world().position});
        }
        return samples;
    }
};

TEST_F(FlashRunTest, ARunIntoAWallGoesUpItOverTheTopAndBackToTheGround) {
    settings.wallRunning = 1;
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
    EXPECT_FLOAT_EQ(state.wallPitch, 0.0f);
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
    settings.walkOnWater = 1;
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

TEST_F(FlashRunTest, AtSixtyFramesPerSecondTheSpeedNeverChanges) {
    host.frameMs = 16;
    run(1); // still measures the 20 ms before it
    state.calculatedVelocity = 3.0f;
    run(100);
    EXPECT_FLOAT_EQ(state.calculatedVelocity, 3.0f) << "16 ms frames make no 20-ms step";
    host.frameMs = 20;
    run(2); // the first of them still measures 16 ms
    EXPECT_FLOAT_EQ(state.calculatedVelocity, 3.0706f);
}

} // namespace
} // namespace kv::test
