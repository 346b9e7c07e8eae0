// The running speed: its growth to the cap, its fall above it and its decay.
#include "flash_fixture.h"

#include "flash/running.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using FlashSpeedTest = FlashTest;

TEST_F(FlashSpeedTest, SpeedGrowsToTheCapFallsAboveItAndDecaysWhenReleased) {
    struct Case {
        const char* what;
        float multiplicator; // 1 at timescale 100, 5 at 20, 25 at 0
        std::int32_t frameTime;
        bool forward;
        float before;
        float after;
    };
    // At multiplicator 1 a step grows the speed by 0.0706, decays it by 0.0941 or drops it by
    // 0.5648. The fall comes first: 7.52 - 0.5648 = 6.9552 is back under the cap of 7.5, so growth
    // follows to 7.0258. Released at 8, the decay follows instead: 8 - 0.5648 - 0.0941 = 7.3411.
    const Case cases[] = {
        {"one step of growth", 1.0f, 20, true, 0.0f, 0.0706f},
        {"two steps in 45 ms", 1.0f, 45, true, 0.0f, 0.1412f},
        {"no step below 20 ms", 1.0f, 19, true, 5.0f, 5.0f},
        {"growth may pass the cap", 1.0f, 20, true, 7.45f, 7.5206f},
        {"held at the cap", 1.0f, 20, true, 7.5f, 7.5f},
        {"above the cap: fall, then grow", 1.0f, 20, true, 7.52f, 7.0258f},
        {"above the cap, released: fall and decay", 1.0f, 20, false, 8.0f, 7.3410667f},
        {"decay when released", 1.0f, 20, false, 5.0f, 4.9058666f},
        {"decay may go below zero", 1.0f, 20, false, 0.05f, -0.04413333f},
        {"a negative speed is cleared when released", 1.0f, 20, false, -0.04f, 0.0f},
        {"a negative speed grows when held", 1.0f, 20, true, -0.04f, 0.0306f},
        {"growth at timescale 20", 5.0f, 20, true, 0.0f, 0.353f},
        {"held at the cap at timescale 20", 5.0f, 20, true, 37.5f, 37.5f},
        {"the cap is 37.5 at timescale 20", 5.0f, 20, true, 37.4f, 37.753f},
        {"decay at timescale 20", 5.0f, 40, false, 10.0f, 9.058667f},
        {"held at the cap at timescale 0", 25.0f, 20, true, 187.5f, 187.5f},
        {"above the cap at timescale 0", 25.0f, 20, true, 190.0f, 177.645f},
    };
    for (const Case& c : cases) {
        if (c.forward) {
            holdForward();
        } else {
            // A held control stays held in the world from case to case, so a released case has to
            // undo it.
            world().releaseControl(2, 32);
        }
        part::flash_run::record.inverseTimeScale = c.multiplicator;
        // Called on its own, updateFlashSpeed carries no remainder over: the 5 ms left of the
        // 45-ms case do not help the 19-ms case after it to a step.
        part::frame_clock::record.frameTime = c.frameTime;
        part::flash_run::record.calculatedSpeed = c.before;
        updateFlashSpeed();
        EXPECT_FLOAT_EQ(part::flash_run::record.calculatedSpeed, c.after) << c.what;
    }
}

TEST_F(FlashSpeedTest, HoldingForwardSettlesAtTheCap) {
    holdForward();
    for (const float multiplicator : {1.0f, 5.0f, 25.0f}) {
        part::flash_run::record.inverseTimeScale = multiplicator;
        part::flash_run::record.calculatedSpeed = 0.0f;
        float highest = 0.0f;
        for (int i = 0; i < 3000; ++i) {
            updateFlashSpeed();
            // Near the cap the speed can move in a sawtooth: it grows past the cap, falls by as
            // much as eight steps of growth and climbs again. The last value may lie anywhere in
            // that, so the highest is tracked too. At multiplicator 1, 107 steps from 0 reach
            // 7.554.
            highest = std::max(highest, part::flash_run::record.calculatedSpeed);
        }
        const float cap = 7.5f * multiplicator;
        EXPECT_GE(highest, cap);
        EXPECT_LT(highest, cap + 0.0706f * multiplicator);
        EXPECT_GT(part::flash_run::record.calculatedSpeed, cap - 0.5648f * multiplicator);
    }
}

TEST_F(FlashSpeedTest, ForwardIsReadOnlyWhereTheSpeedAsks) {
    holdForward();
    part::flash_run::record.calculatedSpeed = 3.0f;
    // Held and below the cap, one read settles the growth. Released, that read finds nothing and
    // the decay reads again; at speed 0 there is nothing to decay, so the second read is left out.
    EXPECT_THAT(names(callsDuring(updateFlashSpeed)), ElementsAre("GET_CONTROL_VALUE"));
    world().releaseControl(2, 32);
    const auto calls = callsDuring(updateFlashSpeed);
    ASSERT_EQ(calls.size(), 2u) << "read for growth, then again for the decay";
    EXPECT_EQ(calls[1].text(), "GET_CONTROL_VALUE(2, 32)");
    part::flash_run::record.calculatedSpeed = 0.0f;
    EXPECT_EQ(callsDuring(updateFlashSpeed).size(), 1u);
}

} // namespace
} // namespace kv::test
