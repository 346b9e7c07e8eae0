// The velocity the running speed gives the ped, in the direction of its heading, and the headings
// brought into range first.
#include "flash_fixture.h"

#include "flash/running.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using FlashMotionTest = FlashTest;

// The velocity is x = -sin(heading) x |speed| and y = cos(heading) x speed, with heading 0 toward
// +y and 90 toward -x. At 45 degrees and 10 m/s both parts have the size 10 x sqrt(0.5) = 7.07.
TEST_F(FlashMotionTest, TheHeadingDecidesTheDirectionOfTheVelocity) {
    struct Case {
        float heading;
        float speed;
        float vx;
        float vy;
    };
    const float diagonal = 10.0f * std::sqrt(0.5f);
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 10.0f},
        {90.0f, 10.0f, -10.0f, 0.0f},
        {180.0f, 10.0f, 0.0f, -10.0f},
        {270.0f, 10.0f, 10.0f, 0.0f},
        {45.0f, 10.0f, -diagonal, diagonal},
        {315.0f, 10.0f, diagonal, diagonal},
        // A negative speed runs backward along y while x keeps the heading's sign.
        {0.0f, -10.0f, 0.0f, -10.0f},
        {45.0f, -10.0f, -diagonal, -diagonal},
        {270.0f, -10.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Both headings are equal here; the next test gives them different values to tell their
        // roles apart.
        part::flash_run::record.calculatedHeading = c.heading;
        part::flash_run::record.facingHeading = c.heading;
        part::flash_run::record.calculatedSpeed = c.speed;
        part::flash_run::record.velocityZ = -2.0f;
        // The order of the calls is part of the check: the heading goes out first and the velocity
        // second, and the indexes 0 and 1 below rely on it.
        const auto calls = callsDuring(applyFlashMotion);
        ASSERT_THAT(names(calls), ElementsAre("SET_ENTITY_HEADING", "SET_ENTITY_VELOCITY"));
        EXPECT_NEAR(part::flash_run::record.velocityX, c.vx, 1e-4f)
            << c.heading << " at " << c.speed;
        EXPECT_NEAR(part::flash_run::record.velocityY, c.vy, 1e-4f)
            << c.heading << " at " << c.speed;
        EXPECT_FLOAT_EQ(calls[1].floatArg(1), part::flash_run::record.velocityX);
        EXPECT_FLOAT_EQ(calls[1].floatArg(2), part::flash_run::record.velocityY);
        // The vertical speed is passed on as it was; applyFlashMotion works out only x and y.
        EXPECT_FLOAT_EQ(calls[1].floatArg(3), -2.0f);
        EXPECT_FLOAT_EQ(calls[0].floatArg(1), c.heading);
    }
}

TEST_F(FlashMotionTest, BothHeadingsAreBroughtIntoRangeBeforeUse) {
    struct Case {
        float calculated, facing, calculatedAfter, facingAfter;
    };
    // The facing heading sets the ped's rotation and the calculated one its direction of travel,
    // so each is wrapped on its own: -30 becomes 330 while 370 becomes 10. Exactly 360 is left as
    // it is.
    for (const Case& c : {Case{-30.0f, 370.0f, 330.0f, 10.0f}, Case{400.0f, -10.0f, 40.0f, 350.0f},
                          Case{360.0f, 360.0f, 360.0f, 360.0f}}) {
        part::flash_run::record.calculatedHeading = c.calculated;
        part::flash_run::record.facingHeading = c.facing;
        part::flash_run::record.calculatedSpeed = 10.0f;
        const auto calls = callsDuring(applyFlashMotion);
        EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading, c.calculatedAfter);
        EXPECT_FLOAT_EQ(part::flash_run::record.facingHeading, c.facingAfter);
        EXPECT_FLOAT_EQ(calls[0].floatArg(1), c.facingAfter) << "the ped turns to the facing";
        EXPECT_FALSE(std::isnan(part::flash_run::record.velocityX));
    }
}

} // namespace
} // namespace kv::test
