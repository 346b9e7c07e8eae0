// Running up walls: the ten probes, the upward run, the pitch and its limit.
#include "flash_fixture.h"

#include "flash/surfaces.h"

#include <gmock/gmock.h>

#include <tuple>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// The ped stands with its feet at 0 (position 1 m up) and runs toward +y at 8 m/s; a wall 0.5 m
// ahead reaches from below the ground up to `top`. The wall probes lie at 0.0, 0.2, ... 1.8 m.
class WallRunTest : public FlashTest {
  protected:
    // The probes and the velocity follow calculatedHeading, here 0 for +y. The entity's own
    // heading of 270 and roll of 3 are what the rotation call has to hand back, as yaw -90 and
    // roll 3.
    void SetUp() override {
        FlashTest::SetUp();
        part::settings::record.wallRunning = 1;
        part::flash_run::record.playerX = 0.0f;
        part::flash_run::record.playerY = 0.0f;
        part::flash_run::record.playerZ = 1.0f;
        part::flash_run::record.calculatedHeading = 0.0f;
        part::flash_run::record.calculatedSpeed = 8.0f;
        part::flash_run::record.flashState = 0;
        world().heading = 270.0f;
        world().roll = 3.0f;
    }
    // Replaces all boxes, so a second call in one test changes the wall's height and adds no
    // second wall. The near face at y 0.5 is within reach of the 1 m probes.
    void wallUpTo(float top) { world().scene.boxes = {{-5.0f, 0.5f, -1.0f, 5.0f, 0.9f, top}}; }
};

// Half of the ten probes have to hit. The lower wall must come first: the tick at the higher one
// leaves flashState at 2, which would keep the run going with four hits too.
TEST_F(WallRunTest, FiveOfTenProbesStartAWallRunFourDoNot) {
    wallUpTo(0.7f); // probes at 0.0 to 0.6 hit: 4
    auto calls = callsDuring(runOnWall);
    // Even without a wall run the tick ends by reading the entity's pitch, because the limit of 90
    // degrees is checked in both cases.
    EXPECT_EQ(names(calls), probeCalls(10) + Names{"GET_ENTITY_PITCH"});
    EXPECT_EQ(part::flash_run::record.flashState, 0);
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 0.0f);

    wallUpTo(0.9f); // probes at 0.0 to 0.8 hit: 5
    calls = callsDuring(runOnWall);
    // Rotation and roll are read before the new rotation is set, as yaw and roll are passed back
    // unchanged. The pitch for the limit is read last.
    const Names wallTick =
        probeCalls(10) + Names{"SET_ENTITY_VELOCITY", "GET_ENTITY_ROTATION", "GET_ENTITY_ROLL",
                               "SET_ENTITY_ROTATION", "GET_ENTITY_PITCH"};
    EXPECT_EQ(names(calls), wallTick);
    EXPECT_EQ(part::flash_run::record.flashState, 2);
    EXPECT_EQ(only(calls, "SET_ENTITY_VELOCITY")[0].text(),
              "SET_ENTITY_VELOCITY(1, 0.000000, 0.000000, 8.000000)")
        << "straight up at the running speed";
    EXPECT_EQ(only(calls, "SET_ENTITY_ROTATION")[0].text(),
              "SET_ENTITY_ROTATION(1, 0.000000, 3.000000, -90.000000, 2, 1)")
        << "the first wall tick applies pitch 0 and keeps roll and yaw";
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 10.0f) << "20 ms x 1.0 x 0.5";
}

TEST_F(WallRunTest, TheProbesAreHorizontalMetreLongAndPointAlongTheRun) {
    part::flash_run::record.playerX = 2.0f;
    part::flash_run::record.playerY = 3.0f;
    part::flash_run::record.playerZ = 5.0f;
    // Each row holds a heading and the offset of the probe's end, (-sin, cos). Headings turn
    // counter-clockwise, so 90 points to -x.
    for (const auto& [heading, dx, dy] : {std::tuple{0.0f, 0.0f, 1.0f},
                                          {90.0f, -1.0f, 0.0f},
                                          {180.0f, 0.0f, -1.0f},
                                          {270.0f, 1.0f, 0.0f}}) {
        part::flash_run::record.calculatedHeading = heading;
        const auto probes = only(callsDuring(runOnWall), "_CAST_RAY_POINT_TO_POINT");
        ASSERT_EQ(probes.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const auto& p = probes[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(p.floatArg(0), 2.0f);
            EXPECT_FLOAT_EQ(p.floatArg(1), 3.0f);
            // The lowest probe starts 1 m under the ped's position, at the feet: 5 - 1 = 4.0, and
            // the tenth at 4.0 + 9 x 0.2 = 5.8.
            EXPECT_NEAR(p.floatArg(2), 4.0f + 0.2f * static_cast<float>(i), 1e-5f);
            EXPECT_NEAR(p.floatArg(3), 2.0f + dx, 1e-5f) << heading;
            EXPECT_NEAR(p.floatArg(4), 3.0f + dy, 1e-5f) << heading;
            EXPECT_FLOAT_EQ(p.floatArg(5), p.floatArg(2));
        }
    }
}

TEST_F(WallRunTest, ThePitchGrowsInRealTimeInSlowMotionAndWithTheRunOtherwise) {
    wallUpTo(10.0f);
    struct Case {
        bool slowmo;
        std::int32_t frameTime;
        float multiplicator;
        float before;
        float after;
    };
    // In slow motion the factor of 4 is left out and the growth is cut to whole degrees: 25 x 0.5
    // gives 12, 1 x 0.5 gives 0. Otherwise it counts: 25 x 2 x 0.5 = 25. Growth stops once the
    // pitch is at 90, but a step from 89 may overshoot to 101.5.
    for (const Case& c :
         {Case{true, 25, 4.0f, 0.0f, 12.0f}, Case{true, 1, 4.0f, 30.0f, 30.0f},
          Case{false, 25, 2.0f, 0.0f, 25.0f}, Case{false, 16, 1.0f, 40.0f, 48.0f},
          Case{false, 25, 1.0f, 89.0f, 101.5f}, Case{false, 25, 1.0f, 90.0f, 90.0f}}) {
        part::timescale::record.slowmoEnabled = c.slowmo;
        part::frame_clock::record.frameTime = c.frameTime;
        part::flash_run::record.inverseTimeScale = c.multiplicator;
        part::flash_run::record.wallPitch = c.before;
        // The limit looks at the entity's pitch, not at wallPitch. Starting each case from 0 keeps
        // a pitch from an earlier case out of it.
        world().pitch = 0.0f;
        const auto calls = callsDuring(runOnWall);
        EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, c.after)
            << c.before << (c.slowmo ? " in slow motion" : "");
        EXPECT_FLOAT_EQ(only(calls, "SET_ENTITY_ROTATION")[0].floatArg(1), c.before)
            << "this tick applies the pitch reached before";
    }
}

TEST_F(WallRunTest, APitchAboveNinetyIsSetBackToNinety) {
    wallUpTo(10.0f);
    world().pitch = 95.0f;
    part::flash_run::record.wallPitch = 101.5f;
    const auto calls = callsDuring(runOnWall);
    const auto rotations = only(calls, "SET_ENTITY_ROTATION");
    // The first rotation is the wall tick's own with the stored 101.5, the second is the limit's
    // correction, which also brings wallPitch back to 90.
    ASSERT_EQ(rotations.size(), 2u);
    EXPECT_FLOAT_EQ(rotations[0].floatArg(1), 101.5f);
    EXPECT_EQ(rotations[1].text(), "SET_ENTITY_ROTATION(1, 90.000000, 3.000000, -90.000000, 2, 1)");
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 90.0f);

    // Off the wall the limit still applies, then the pitch goes back to 0.
    world().scene.boxes.clear();
    world().pitch = 95.0f;
    // The wall tick above left the state at 2, which would go on climbing even with the wall gone.
    // With 0 the single rotation left is the limit's.
    part::flash_run::record.flashState = 0;
    EXPECT_EQ(only(callsDuring(runOnWall), "SET_ENTITY_ROTATION").size(), 1u);
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 0.0f);
}

TEST_F(WallRunTest, AWallTickContinuesInTheStateItWasIn) {
    // No wall found, but a state of 2 alone keeps the run going up.
    part::flash_run::record.flashState = 2;
    // The growth is the same as with a wall: 20 + 20 ms x 1.0 x 0.5 = 30.
    part::flash_run::record.wallPitch = 20.0f;
    const auto calls = callsDuring(runOnWall);
    EXPECT_EQ(only(calls, "SET_ENTITY_VELOCITY").size(), 1u);
    EXPECT_EQ(part::flash_run::record.flashState, 2);
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 30.0f);
}

TEST_F(WallRunTest, WithoutWallRunningNoProbesAndThePitchIsZero) {
    part::settings::record.wallRunning = 0;
    wallUpTo(10.0f);
    part::flash_run::record.wallPitch = 45.0f;
    // A state other than 0 shows that the tick leaves it alone when the option is off, while the
    // pitch of 45 is dropped at once.
    part::flash_run::record.flashState = 3;
    EXPECT_THAT(names(callsDuring(runOnWall)), ElementsAre("GET_ENTITY_PITCH"));
    EXPECT_EQ(part::flash_run::record.flashState, 3);
    EXPECT_FLOAT_EQ(part::flash_run::record.wallPitch, 0.0f);
}

TEST_F(WallRunTest, NoMarkersNorCountsWithoutTheDebugHud) {
    wallUpTo(10.0f);
    callsDuring(runOnWall);
    // The ten probes were cast in this tick too; only their counting depends on the debug HUD.
    EXPECT_EQ(part::flash_run::record.raysCast, 0u);
    part::settings::record.debugHud = 1;
    const auto calls = callsDuring(runOnWall);
    EXPECT_EQ(part::flash_run::record.raysCast, 10u);
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 10u);
    // All ten probes hit the 10 m wall, and the 20 rectangles come to two for each probe.
    EXPECT_THAT(only(calls, "DRAW_RECT"), ::testing::SizeIs(20));
}

} // namespace
} // namespace kv::test
