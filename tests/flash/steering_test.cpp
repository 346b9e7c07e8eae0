// Steering: the first-person view, camera steering and manual turning.
#include "flash_fixture.h"

#include "flash/running.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

// The ped faces `heading`; one 20-ms step per frame unless a case says otherwise.
class SteeringTest : public FlashTest {
  protected:
    void steer(float heading, float factor) {
        world().heading = heading;
        // No case expects -1, so a heading that steerFlash failed to refresh cannot pass by
        // chance.
        part::flash_run::record.facingHeading = -1.0f; // steerFlash reads the heading afresh
        steerFlash(factor);
    }
};

TEST_F(SteeringTest, FirstPersonFacesTheCameraAndRunsUpToFortyFiveDegreesAside) {
    world().viewMode = 4;
    part::flash_run::record.cameraYaw = 100.0f;
    part::settings::record.cameraSteering = 1;
    struct Case {
        bool left, right;
        float factor;
        float calculated;
    };
    // Left adds 45 degrees times the factor and right takes them off; both together cancel out.
    // The deflections 200 and 130 give the same full offset, so here it does not scale with the
    // input.
    for (const Case& c : {Case{false, false, 1.0f, 100.0f}, Case{true, false, 1.0f, 145.0f},
                          Case{false, true, 1.0f, 55.0f}, Case{true, true, 1.0f, 100.0f},
                          Case{true, false, 0.5f, 122.5f}, Case{false, true, 0.5f, 77.5f}}) {
        world().controls.clear();
        if (c.left) {
            holdLeft(200);
        }
        if (c.right) {
            holdRight(130);
        }
        // 40 ms hold two steps, yet the offset is applied once: 145, not 190.
        part::frame_clock::record.frameTime = 40;
        steer(10.0f, c.factor);
        EXPECT_FLOAT_EQ(part::flash_run::record.facingHeading, 100.0f);
        EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading, c.calculated)
            << c.left << c.right << " factor " << c.factor;
    }
    // The offset holds below 20 ms too.
    part::frame_clock::record.frameTime = 10;
    world().controls.clear();
    holdLeft();
    steer(10.0f, 1.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading, 145.0f);
}

TEST_F(SteeringTest, CameraSteeringSnapsInsideItsWindowAndTurnsTheShorterWayOutside) {
    part::settings::record.cameraSteering = 1;
    struct Case {
        float heading, camera, factor;
        std::int32_t frameTime;
        float result;
    };
    // The window runs from 5 below to 10 above the heading, both ends out, times the factor.
    // Outside it a step turns 7 degrees times the factor and may pass the camera: 100 toward 95
    // ends at 93, from where the camera is 2 above and inside the window. From 10 toward 300 the
    // shorter way is 70 down, so 10 - 7 = 3.
    const Case cases[] = {
        {100.0f, 95.5f, 1.0f, 20, 95.5f},   // 4.5 below: inside
        {100.0f, 95.0f, 1.0f, 20, 93.0f},   // 5 below: outside, turn down
        {100.0f, 109.9f, 1.0f, 20, 109.9f}, // 9.9 above: inside
        {100.0f, 110.0f, 1.0f, 20, 107.0f}, // 10 above: outside, turn up
        {100.0f, 97.0f, 0.5f, 20, 96.5f},   // the window is halved in the air
        {100.0f, 104.9f, 0.5f, 20, 104.9f}, {100.0f, 105.0f, 0.5f, 20, 103.5f},
        {2.0f, 358.0f, 1.0f, 20, 358.0f},  // across 0 from above
        {355.0f, 3.0f, 1.0f, 20, 3.0f},    // across 360 from below
        {10.0f, 300.0f, 1.0f, 20, 3.0f},   // d = -290: down through 0
        {300.0f, 10.0f, 1.0f, 20, 307.0f}, // d = 290: up through 360
        {100.0f, 200.0f, 1.0f, 40, 114.0f}, {100.0f, 0.0f, 1.0f, 40, 86.0f},
        {100.0f, 0.0f, 1.0f, 19, 100.0f}, // no step: no turn
        {100.0f, 96.0f, 1.0f, 19, 96.0f}, // but the snap still applies
    };
    for (const Case& c : cases) {
        part::flash_run::record.cameraYaw = c.camera;
        part::frame_clock::record.frameTime = c.frameTime;
        steer(c.heading, c.factor);
        EXPECT_FLOAT_EQ(part::flash_run::record.facingHeading, c.result)
            << c.heading << " toward " << c.camera;
        // Camera steering adds no sideways offset: the ped looks where it runs.
        EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading, c.result);
    }
}

TEST_F(SteeringTest, AnyLeftOrRightInputSuspendsCameraSteering) {
    part::settings::record.cameraSteering = 1;
    part::flash_run::record.cameraYaw = 200.0f;
    // 128 is one above the rest value of 127, the smallest deflection to the right, and turns 5 x
    // 1/127 = 0.03937 degrees. Camera steering would have turned 7 degrees up toward 200.
    holdRight(128);
    part::frame_clock::record.frameTime = 20;
    steer(100.0f, 1.0f);
    EXPECT_NEAR(part::flash_run::record.facingHeading, 100.0f - 0.03937008f, 1e-5f)
        << "only the manual turn";
}

TEST_F(SteeringTest, ManualTurningFollowsTheDeflection) {
    struct Case {
        std::int32_t left, right; // 127: at rest
        float heading, factor;
        std::int32_t frameTime;
        float result;
    };
    // A step turns 5 degrees times the factor times (value - 127) / 127: 190 gives 5 x 63/127 =
    // 2.48. 45 ms make two steps, 10 degrees. Turning up wraps past 360, but 2 - 5 stays at -3
    // until the motion is applied.
    const Case cases[] = {
        {254, 127, 100.0f, 1.0f, 20, 105.0f},      {127, 254, 100.0f, 1.0f, 20, 95.0f},
        {190, 127, 100.0f, 1.0f, 20, 102.480315f}, {254, 127, 100.0f, 0.5f, 20, 102.5f},
        {254, 127, 100.0f, 1.0f, 45, 110.0f},      {254, 127, 100.0f, 1.0f, 19, 100.0f},
        {254, 254, 100.0f, 1.0f, 20, 105.0f}, // left wins
        {254, 127, 358.0f, 1.0f, 20, 3.0f},   // wraps past 360
        {127, 254, 2.0f, 1.0f, 20, -3.0f},    // left below 0 for applyFlashMotion
        {127, 127, 100.0f, 1.0f, 20, 100.0f},
    };
    for (const Case& c : cases) {
        world().controls.clear();
        holdLeft(c.left);
        holdRight(c.right);
        part::frame_clock::record.frameTime = c.frameTime;
        // The 999 must be replaced even when no step is made, as in the 19-ms case; otherwise the
        // run would keep an outdated direction.
        part::flash_run::record.calculatedHeading = 999.0f;
        steer(c.heading, c.factor);
        EXPECT_NEAR(part::flash_run::record.facingHeading, c.result, 1e-4f)
            << c.left << "/" << c.right;
        EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading,
                        part::flash_run::record.facingHeading);
    }
}

TEST_F(SteeringTest, TheViewModeIsAskedForEachStep) {
    part::settings::record.cameraSteering = 1;
    const auto calls = callsDuring([] { steerFlash(1.0f); });
    // The full list pins down that the heading is read once, the view mode three times and the
    // control values in two pairs; keeping a result from one stage to the next would shorten it.
    EXPECT_EQ(names(calls),
              (std::vector<std::string>{
                  "GET_ENTITY_HEADING", "GET_FOLLOW_PED_CAM_VIEW_MODE", "GET_CONTROL_VALUE",
                  "GET_CONTROL_VALUE", "GET_FOLLOW_PED_CAM_VIEW_MODE",
                  "GET_FOLLOW_PED_CAM_VIEW_MODE", "GET_CONTROL_VALUE", "GET_CONTROL_VALUE"}));
}

} // namespace
} // namespace kv::test
