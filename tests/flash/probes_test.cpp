// Line probes and their debug markers, the water hold and the pull-down onto lower ground.
#include "flash_fixture.h"

#include "flash/surfaces.h"
#include "host/natives.h"

#include <gmock/gmock.h>

#include <utility>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;
using FlashProbeTest = FlashTest;

// Sets the position the surface checks work from. sampleWaterAndGround and followGround take it
// from the record, so a test can place the player without moving the ped in the world.
void placePlayer(float x, float y, float z) {
    part::flash_run::record.playerX = x;
    part::flash_run::record.playerY = y;
    part::flash_run::record.playerZ = z;
}

TEST_F(FlashProbeTest, AProbeIgnoresThePlayerAndReportsHitAndEndPoint) {
    // A ped handle other than the usual 1 shows that the probe passes on what PLAYER_PED_ID
    // returned as the entity to ignore.
    world().playerPed = 42;
    world().scene.groundZ = -3.0f;
    std::int32_t hit = -1;
    Vector3 end;
    const auto calls =
        callsDuring([&] { castProbe(1.0f, 2.0f, 5.0f, 1.0f, 2.0f, -95.0f, hit, end); });
    EXPECT_THAT(names(calls),
                ElementsAre("PLAYER_PED_ID", "_CAST_RAY_POINT_TO_POINT", "_GET_RAYCAST_RESULT"));
    EXPECT_EQ(calls[1].text(), "_CAST_RAY_POINT_TO_POINT(1.000000, 2.000000, 5.000000, 1.000000, "
                               "2.000000, -95.000000, 1, 42, 0)");
    EXPECT_NE(hit, 0);
    EXPECT_FLOAT_EQ(end.z, -3.0f);
    EXPECT_EQ(part::flash_run::record.raysCast, 0u) << "counted only with the debug HUD";
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 0u);

    // A miss gives a zero flag and the game's end point (the stand-in answers 0, 0, 0).
    callsDuring([&] { castProbe(1.0f, 2.0f, 5.0f, 1.0f, 2.0f, 4.0f, hit, end); });
    // This ray ends at z = 4, above the ground at -3, so nothing is hit. The flag and end point
    // still hold the first probe's results and must be overwritten.
    EXPECT_EQ(hit, 0);
    EXPECT_FLOAT_EQ(end.z, 0.0f);
}

TEST_F(FlashProbeTest, WithTheDebugHudProbesAreMarkedAndCounted) {
    part::settings::record.debugHud = 1;
    // The camera 5.5 m behind the ped (facing north), 1.2 m above it and 0.4 m to its right,
    // looking 8 degrees down, 50 degrees from the screen's top to its bottom.
    world().position = {0.0f, 0.0f, 1.0f};
    world().cameraYaw = 0.0f;
    world().aimCamera();
    std::int32_t hit = 0;
    Vector3 end;
    // From 1 m up to 4 m ahead and 1 m down: the end point lies below the ground, the hit on it
    // halfway.
    auto calls = callsDuring([&] { castProbe(0.0f, 0.0f, 1.0f, 0.0f, 4.0f, -1.0f, hit, end); });
    // A drawn marker takes three calls: projection to the screen, the resolution for its size,
    // then the rectangle. The requested end point is marked first and the reported one second.
    const std::vector<std::string> marker{"_WORLD3D_TO_SCREEN2D", "_GET_SCREEN_ACTIVE_RESOLUTION",
                                          "DRAW_RECT"};
    EXPECT_EQ(names(calls), probeCalls(1) + marker + marker);
    const auto rects = only(calls, "DRAW_RECT");
    const struct {
        const char* what;
        float x, y;
        const char* colour;
    } expected[] = {
        {"requested end point, red", 0.475514f, 0.700971f, ", 255, 0, 0, 255, 0)"},
        {"reported end point, yellow", 0.468802f, 0.657346f, ", 255, 255, 0, 255, 0)"},
    };
    // The expected positions have six decimals, hence the tolerance of 2e-6. The ray drops from 1
    // to -1 over 4 m, so the requested point is (0, 4, -1) and the hit (0, 2, 0).
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(rects[i].floatArg(0), expected[i].x, 2e-6f) << expected[i].what;
        EXPECT_NEAR(rects[i].floatArg(1), expected[i].y, 2e-6f) << expected[i].what;
        EXPECT_THAT(rects[i].text(), ::testing::EndsWith(expected[i].colour)) << expected[i].what;
    }
    EXPECT_EQ(part::flash_run::record.raysCast, 1u);
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 1u);

    // A miss counts as a probe only; a point the game cannot project gets no marker.
    calls = callsDuring([&] { castProbe(0.0f, 0.0f, 1.0f, 0.0f, 4.0f, 0.5f, hit, end); });
    EXPECT_EQ(part::flash_run::record.raysCast, 2u);
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 1u);
    calls = callsDuring([&] { castProbe(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, -999.0f, hit, end); });
    // The requested point lies at -999 straight below the ped, where projection fails, so its
    // marker stops after the first call. The hit on the ground still gets its marker and is
    // counted.
    EXPECT_EQ(names(calls), probeCalls(1) + Names{"_WORLD3D_TO_SCREEN2D"} + marker);
    EXPECT_EQ(part::flash_run::record.raysCast, 3u);
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 2u);
}

TEST_F(FlashProbeTest, AMarkerIsTwoPixelsSquare) {
    world().screenWidth = 1280;
    world().screenHeight = 720;
    // The third argument is the green part of the colour, with red fixed at 255 and blue at 0: 0
    // gives red, 255 yellow and 128 an orange in between.
    const auto calls = callsDuring([] { drawProbeMarker(0.25f, 0.75f, 128); });
    ASSERT_THAT(names(calls), ElementsAre("_GET_SCREEN_ACTIVE_RESOLUTION", "DRAW_RECT"));
    // Sizes are fractions of the screen, so the two pixels are divided by width and height
    // separately: 2/1280 = 0.00156 and 2/720 = 0.00278. One divisor for both would stretch the
    // square.
    EXPECT_FLOAT_EQ(calls[1].floatArg(2), 2.0f / 1280.0f);
    EXPECT_FLOAT_EQ(calls[1].floatArg(3), 2.0f / 720.0f);
    EXPECT_EQ(calls[1].text().substr(0, 30), "DRAW_RECT(0.250000, 0.750000, ");
    EXPECT_THAT(calls[1].text(), ::testing::EndsWith(", 255, 128, 0, 255, 0)"));
}

TEST_F(FlashProbeTest, AScreenWithoutPixelsGetsNoMarker) {
    // The marker size is a division by width and height, so one zero is enough to leave out the
    // rectangle. The resolution still has to be asked for to find that out.
    for (const auto& [width, height] : {std::pair{0, 720}, std::pair{1280, 0}, std::pair{0, 0}}) {
        world().screenWidth = width;
        world().screenHeight = height;
        EXPECT_THAT(names(callsDuring([] { drawProbeMarker(0.25f, 0.75f, 128); })),
                    ElementsAre("_GET_SCREEN_ACTIVE_RESOLUTION"))
            << width << " x " << height;
    }
}

TEST_F(FlashProbeTest, TheGameLeavesTheWaterLevelAloneWhereThereIsNone) {
    world().scene.groundZ = -5.0f;
    world().scene.lakes.push_back({10.0f, 10.0f, 20.0f, 20.0f, -3.0f});
    world().scene.basins.push_back({10.0f, 10.0f, 20.0f, 20.0f, -8.0f});
    struct Case {
        float x, y;
        bool water;
        float level; // written, or the 123 that was there
    };
    // The lake covers x and y from 10 to 20, so 25 lies outside. Inside, its level of -3 is
    // reported although the height of -4 passed in is under the surface.
    for (const Case& c : {Case{0.0f, 0.0f, false, 123.0f}, Case{15.0f, 15.0f, true, -3.0f},
                          Case{25.0f, 15.0f, false, 123.0f}}) {
        float level = 123.0f;
        EXPECT_EQ(host::call<bool>(natives::GET_WATER_HEIGHT, c.x, c.y, -4.0f, &level), c.water)
            << c.x;
        EXPECT_FLOAT_EQ(level, c.level) << c.x;
    }
}

TEST_F(FlashProbeTest, OnlyWaterReportedThisTickHoldsThePed) {
    // Dry ground below sea level, after a lake at 0 in an earlier tick (or the value at load).
    world().scene.groundZ = -5.0f;
    placePlayer(0.0f, 0.0f, -4.0f);
    // Going by this old level of 0, the ped at -4 would count as under water and be lifted to 0.
    // Writing -1000 when no water is reported prevents that, since the level then lies below the
    // ground.
    part::flash_run::record.waterHeight = 0.0f;
    const auto calls = callsDuring(sampleWaterAndGround);
    EXPECT_THAT(only(calls, "SET_ENTITY_COORDS"), IsEmpty());
    EXPECT_EQ(part::flash_run::record.flashState, 0);
    EXPECT_FLOAT_EQ(part::flash_run::record.waterHeight, -1000.0f) << "no water here";
    EXPECT_FLOAT_EQ(part::flash_run::record.groundHeight, -5.0f);
}

// Water at 0 over a basin whose floor lies 10 m down.
class WaterHoldTest : public FlashTest {
  protected:
    void SetUp() override {
        FlashTest::SetUp();
        world().scene.waterZ = 0.0f;
        world().scene.basins.push_back({-50.0f, -50.0f, 50.0f, 50.0f, -10.0f});
    }
};

TEST_F(WaterHoldTest, APedAtMostTwoMetresAboveTheWaterIsSetOntoIt) {
    struct Case {
        float height;
        std::int16_t stateBefore;
        bool held;
    };
    // The limit itself is out: 1.99 m above the water is held, 2.0 is not. At -0.5 the ped is
    // lifted up to the surface. State 2 is exempt even at 1.0: the ped is not moved, though the
    // state still drops to 0.
    for (const Case& c : {Case{1.5f, 0, true}, Case{-0.5f, 3, true}, Case{1.99f, 4, true},
                          Case{2.5f, 0, false}, Case{2.0f, 0, false}, Case{1.0f, 2, false}}) {
        placePlayer(3.0f, 4.0f, c.height);
        part::flash_run::record.flashState = c.stateBefore;
        const auto calls = callsDuring(sampleWaterAndGround);
        ASSERT_EQ(calls[0].name, "GET_WATER_HEIGHT");
        EXPECT_FLOAT_EQ(calls[0].floatArg(2), c.height);
        EXPECT_EQ(names(calls)[1], "PLAYER_PED_ID") << "then the ground probe";
        EXPECT_FLOAT_EQ(part::flash_run::record.waterHeight, 0.0f);
        EXPECT_FLOAT_EQ(part::flash_run::record.groundHeight, -10.0f);
        const auto moves = only(calls, "SET_ENTITY_COORDS");
        if (c.held) {
            ASSERT_EQ(moves.size(), 1u) << c.height;
            EXPECT_EQ(moves[0].text(),
                      "SET_ENTITY_COORDS(1, 3.000000, 4.000000, 0.000000, 1, 1, 1, 1)");
            EXPECT_EQ(part::flash_run::record.flashState, 1);
        } else {
            EXPECT_THAT(moves, IsEmpty()) << c.height << " from state " << c.stateBefore;
            EXPECT_EQ(part::flash_run::record.flashState, 0);
        }
    }
}

TEST_F(WaterHoldTest, WaterBelowTheGroundIsNotHeldAndNoGroundReadsMinusAThousand) {
    // On land 1 m above water that lies under the ground.
    world().scene.basins.clear();
    // The ped is 1.5 m above the water, within reach of the hold, so only the ground at 0.5 lying
    // higher than the water at 0 keeps it from being moved.
    world().scene.groundZ = 0.5f;
    placePlayer(0.0f, 0.0f, 1.5f);
    EXPECT_THAT(only(callsDuring(sampleWaterAndGround), "SET_ENTITY_COORDS"), IsEmpty());
    EXPECT_FLOAT_EQ(part::flash_run::record.groundHeight, 0.5f);
    EXPECT_EQ(part::flash_run::record.flashState, 0);

    // Over a bottomless basin the ground probe finds nothing; the water is then held.
    world().scene.basins.push_back({-50.0f, -50.0f, 50.0f, 50.0f, -5000.0f});
    placePlayer(0.0f, 0.0f, 1.0f);
    const auto calls = callsDuring(sampleWaterAndGround);
    // -1000 is the reading for no ground found. It lies below the water at 0, so the water counts
    // as the higher surface.
    EXPECT_FLOAT_EQ(part::flash_run::record.groundHeight, -1000.0f);
    EXPECT_EQ(only(calls, "SET_ENTITY_COORDS").size(), 1u);
}

// Running at 10 m/s toward +y, 1 m above the feet at 0, over ground that lies `drop` below them.
class PullDownTest : public FlashTest {
  protected:
    std::vector<standin::NativeCallRecord> runOver(float drop, std::int16_t flashState = 0) {
        // The value is the height of the ground itself, with the feet at 0: -1.2 is ground 1.2 m
        // down and 0.4 is ground that rises.
        world().scene.groundZ = drop;
        placePlayer(0.0f, 0.0f, 1.0f);
        part::flash_run::record.velocityX = 0.0f;
        part::flash_run::record.velocityY = 10.0f;
        part::flash_run::record.calculatedSpeed = 10.0f;
        part::flash_run::record.flashState = flashState;
        return callsDuring(followGround);
    }
};

TEST_F(PullDownTest, ADropOfLessThanOneAndAHalfMetresPullsTheRunnerDown) {
    struct Case {
        float drop;
        std::int16_t flashState;
        bool pulled;
    };
    // Both limits are out: -1.49 pulls but -1.5 does not, and level ground at 0 needs no pull.
    // States 1 and 2 get none either, since there the ped is held by water or runs on a wall.
    for (const Case& c : {Case{-1.2f, 0, true}, Case{-0.3f, 0, true}, Case{-1.49f, 0, true},
                          Case{-1.6f, 0, false}, Case{-1.5f, 0, false}, Case{0.0f, 0, false},
                          Case{0.4f, 0, false}, Case{-1.2f, 1, false}, Case{-1.2f, 2, false}}) {
        const auto calls = runOver(c.drop, c.flashState);
        const auto pulls = only(calls, "SET_ENTITY_VELOCITY");
        if (c.pulled) {
            ASSERT_EQ(pulls.size(), 1u) << c.drop;
            EXPECT_FLOAT_EQ(pulls[0].floatArg(1), 0.0f);
            EXPECT_FLOAT_EQ(pulls[0].floatArg(2), 10.0f);
            // The pull keeps x and y and takes z from the drop: -1.2 gives -12 m/s.
            EXPECT_FLOAT_EQ(pulls[0].floatArg(3), 10.0f * c.drop);
        } else {
            EXPECT_THAT(pulls, IsEmpty()) << c.drop << " in state " << c.flashState;
        }
        EXPECT_EQ(calls.back().name, "SET_ANIM_RATE") << "the rate is set in every case";
    }
}

TEST_F(PullDownTest, TheProbeStartsAheadWithTheYOffsetDoubledAndEndsBelowThePlayer) {
    world().scene.groundZ = -1.2f;
    placePlayer(10.0f, 20.0f, 1.0f);
    part::flash_run::record.velocityX = 3.0f;
    part::flash_run::record.velocityY = -4.0f;
    // The start is moved by 0.2 of the speed in x and 0.4 in y: 10 + 3 x 0.2 = 10.6 and 20 - 4 x
    // 0.4 = 18.4. The ray slants back to a point 1000 m under the player. The call is copied out
    // because the list it comes from is a temporary.
    auto probe = only(callsDuring(followGround), "_CAST_RAY_POINT_TO_POINT").at(0);
    EXPECT_EQ(probe.text(), "_CAST_RAY_POINT_TO_POINT(10.600000, 18.400000, 1.000000, 10.000000, "
                            "20.000000, -999.000000, 1, 1, 0)");

    // Standing still: the probe starts at the player.
    part::flash_run::record.velocityX = 0.0f;
    part::flash_run::record.velocityY = 0.0f;
    probe = only(callsDuring(followGround), "_CAST_RAY_POINT_TO_POINT").at(0);
    EXPECT_FLOAT_EQ(probe.floatArg(0), 10.0f);
    EXPECT_FLOAT_EQ(probe.floatArg(1), 20.0f);
}

} // namespace
} // namespace kv::test
