// The Flash driver: sampling, the choice of mode and the order of each mode's natives.
#include "flash_fixture.h"

#include "flash/driver.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

// These tests run single ticks of the Flash driver against a scripted world and check the natives
// called, their order and the shared run record. A tick first samples the player, then, with Flash
// mode on, chooses between ground running, air and not acting, and carries out that branch. The
// record outlives the tick: speed, velocity, water height, state and the clip flag left by one
// tick steer the next, so tests preset them to stage a situation. The list below is the sampling
// prefix with which the full call sequences begin.
const Names sampling{"PLAYER_ID",          "PLAYER_PED_ID",        "GET_ENTITY_COORDS",
                     "GET_ENTITY_HEADING", "GET_GAMEPLAY_CAM_ROT", "GET_GAMEPLAY_CAM_ROT"};

class FlashDriverTest : public FlashTest {
  protected:
    // Player 5 and ped 9 differ so that a mix-up of the two would show in the recorded arguments.
    // The base set-up has to run first. The z of 1.0 also matters to the water cases further down.
    void SetUp() override {
        FlashTest::SetUp();
        world().playerId = 5;
        world().playerPed = 9;
        world().position = {10.0f, 20.0f, 1.0f};
    }
};

// With the mode off the tick ends after sampling: the complete call list equals the prefix. The
// sampled fields are refreshed, with a yaw of -30 stored as 330 and a timescale of 40 giving 100 /
// 40 = 2.5, while state and speed keep their old values.
TEST_F(FlashDriverTest, SamplingRunsEveryTickEvenWithFlashModeOff) {
    part::flash_run::record.flashModeEnabled = false;
    part::flash_run::record.flashState = 3;
    part::flash_run::record.calculatedSpeed = 4.0f;
    world().heading = 123.0f;
    world().cameraYaw = -30.0f;
    part::settings::record.timescale = 40;
    const auto calls = callsDuring(flashTick);
    EXPECT_EQ(names(calls), sampling);
    EXPECT_EQ(calls[2].text(), "GET_ENTITY_COORDS(9, 1)");
    EXPECT_EQ(calls[4].text(), "GET_GAMEPLAY_CAM_ROT(0)");
    EXPECT_EQ(part::flash_run::record.playerId, 5);
    EXPECT_EQ(part::flash_run::record.playerPed, 9);
    EXPECT_FLOAT_EQ(part::flash_run::record.playerX, 10.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.playerY, 20.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.playerZ, 1.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.facingHeading, 123.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedHeading, 123.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.cameraYaw, 330.0f);
    EXPECT_FLOAT_EQ(part::flash_run::record.inverseTimeScale, 2.5f);
    EXPECT_EQ(part::flash_run::record.flashState, 3) << "kept while off";
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedSpeed, 4.0f);
}

// The multiplicator is 100 divided by the timescale, for example 100 / 20 = 5. Zero cannot be
// divided by and gets the fixed value 25, which is lower than the 100 that a timescale of 1 gives.
TEST_F(FlashDriverTest, TheMultiplicatorFollowsTheTimescaleWithTwentyFiveAtZero) {
    part::flash_run::record.flashModeEnabled = false;
    for (const auto& [timescale, multiplicator] : {std::pair{100, 1.0f},
                                                   {50, 2.0f},
                                                   {20, 5.0f},
                                                   {30, 3.3333333f},
                                                   {1, 100.0f},
                                                   {0, 25.0f}}) {
        part::settings::record.timescale = timescale;
        flashTick();
        EXPECT_FLOAT_EQ(part::flash_run::record.inverseTimeScale, multiplicator) << timescale;
    }
    // A yaw that is not negative is stored unchanged; only negative ones are shifted by a full
    // turn.
    world().cameraYaw = 45.0f;
    flashTick();
    EXPECT_FLOAT_EQ(part::flash_run::record.cameraYaw, 45.0f);
}

// The defaults describe a ped sprinting one metre above the ground with nothing in its way, so a
// case names only what differs. Designated initialisers must follow the order of declaration,
// which a new field has to respect.
struct ModeCase {
    const char* what;
    bool sprint = true;
    float height = 1.0f; // above the ground
    bool ragdoll = false, gettingUp = false, swimming = false, climbing = false;
    bool inVehicle = false, freeAiming = false;
    std::int32_t flashWhenWalking = 0;
    std::uint8_t walkOnWater = 0;
    // The default lies far below the ped, out of reach for walking on water. With the ped at z
    // 1.0, a surface at -0.9 is 1.9 m below and still counts as ground, while one at -1.0 is 2.0 m
    // below and does not, in line with the 2 m limit above solid ground.
    float waterHeight = -100.0f; // as measured in the last ground-running tick
    // State 2 stands for wall running in the last tick. It keeps the ped on the ground branch even
    // 30 m up, unless it is aiming.
    std::int16_t stateBefore = 0;
    // 0 is ground running, 3 is the air and 4 is not acting. A ground tick that finds a wall ends
    // in state 2 instead, which no case here expects.
    std::int16_t expected = 0;
};

TEST_F(FlashDriverTest, TheModeIsChosenAfreshEachTick) {
    const ModeCase cases[] = {
        {.what = "sprinting on the ground", .expected = 0},
        {.what = "not sprinting", .sprint = false, .expected = 4},
        {.what = "walking allowed", .sprint = false, .flashWhenWalking = 1, .expected = 0},
        {.what = "walking option 2", .sprint = false, .flashWhenWalking = 2, .expected = 4},
        {.what = "ragdoll", .ragdoll = true, .expected = 4},
        {.what = "getting up", .gettingUp = true, .expected = 4},
        {.what = "swimming", .swimming = true, .expected = 4},
        {.what = "in a vehicle near the ground", .inVehicle = true, .expected = 4},
        {.what = "in a vehicle 2 m up", .height = 2.0f, .inVehicle = true, .expected = 3},
        {.what = "aiming on the ground", .freeAiming = true, .expected = 4},
        {.what = "aiming high up", .height = 3.0f, .freeAiming = true, .expected = 3},
        {.what = "just below 2 m", .height = 1.99f, .expected = 0},
        {.what = "2 m up", .height = 2.0f, .expected = 3},
        {.what = "high up, ragdoll", .height = 3.0f, .ragdoll = true, .expected = 4},
        {.what = "high up, swimming", .height = 3.0f, .swimming = true, .expected = 4},
        {.what = "high up, climbing", .height = 3.0f, .climbing = true, .expected = 4},
        {.what = "climbing low", .climbing = true, .expected = 0},
        {.what = "high up, not sprinting", .sprint = false, .height = 3.0f, .expected = 4},
        {.what = "high over water walked on",
         .height = 3.0f,
         .walkOnWater = 1,
         .waterHeight = -0.9f,
         .expected = 0},
        {.what = "too high over water walked on",
         .height = 3.0f,
         .walkOnWater = 1,
         .waterHeight = -1.0f,
         .expected = 3},
        {.what = "water without the option", .height = 3.0f, .waterHeight = 0.0f, .expected = 3},
        {.what = "on a wall last tick", .height = 30.0f, .stateBefore = 2, .expected = 0},
        {.what = "on a wall but aiming",
         .height = 30.0f,
         .freeAiming = true,
         .stateBefore = 2,
         .expected = 3},
    };
    for (const ModeCase& c : cases) {
        // All cases share one world, and sprint held for an earlier case would otherwise carry
        // over into a case without it.
        world().controls.clear();
        if (c.sprint) {
            holdSprint();
        }
        world().heightAboveGround = c.height;
        world().ragdoll = c.ragdoll;
        world().gettingUp = c.gettingUp;
        world().swimming = c.swimming;
        world().climbing = c.climbing;
        world().inVehicle = c.inVehicle;
        world().freeAiming = c.freeAiming;
        part::settings::record.flashWhenWalking = c.flashWhenWalking;
        part::settings::record.walkOnWater = c.walkOnWater;
        // The choice of mode uses the height left by an earlier tick, because a ground tick
        // measures the water only after choosing. Both record fields are therefore set anew before
        // each tick, which may overwrite them.
        part::flash_run::record.waterHeight = c.waterHeight;
        part::flash_run::record.flashState = c.stateBefore;
        flashTick();
        EXPECT_EQ(part::flash_run::record.flashState, c.expected) << c.what;
    }
}

TEST_F(FlashDriverTest, NotActingStopsTheClipAndFollowsThePedsSpeed) {
    part::flash_run::record.animationRuns = true;
    part::flash_run::record.calculatedSpeed = 30.0f;
    world().speed = 2.5f;
    world().animation = "move_m@generic/sprint";
    world().timecycleModifier = "rply_motionblur";
    const auto calls = callsDuring(flashTick);
    // Sprint is read twice, once for the ground test and once for the air test. Each test gives up
    // at that first condition, so ragdoll, height and the other questions are never asked.
    const Names expected = sampling + Names{"GET_CONTROL_VALUE", "GET_CONTROL_VALUE",
                                            "TASK_FORCE_MOTION_STATE", "GET_ENTITY_SPEED"};
    EXPECT_EQ(names(calls), expected);
    EXPECT_FALSE(part::flash_run::record.animationRuns);
    EXPECT_EQ(world().animation, "");
    // The old 30.0 is replaced by the ped's real speed, so a later run starts from how fast the
    // ped is actually moving.
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedSpeed, 2.5f);
    EXPECT_EQ(part::flash_run::record.flashState, 4);
    EXPECT_EQ(world().timecycleModifier, "rply_motionblur") << "the blur stays as it was";

    // Without a clip running nothing is stopped.
    EXPECT_THAT(only(callsDuring(flashTick), "TASK_FORCE_MOTION_STATE"), IsEmpty());
}

// One tick of ground running into a wall, with sparks, the first clip start and wall running.
TEST_F(FlashDriverTest, AGroundRunningTickCallsItsNativesInOrder) {
    part::settings::record.wallRunning = 1;
    world().position = {0.0f, 0.0f, 1.0f};
    world().heading = 0.0f;
    // The wall spans y 0.5 to 1.5. A ped at the origin with heading 0 faces along +y, so the
    // wall's near side is half a metre ahead.
    world().scene.boxes.push_back({-5.0f, 0.5f, -1.0f, 5.0f, 1.5f, 10.0f});
    world().velocity = {0.0f, 0.0f, -0.25f};
    holdSprint();
    holdForward();
    part::flash_run::record.calculatedSpeed = 5.0f;
    const auto calls = callsDuring(flashTick);
    // The list is joined from blocks, with probeCalls(n) standing for the natives of n ray probes.
    // The tick makes 1 + 1 + 10 = 12 of them: one for the ground, one during the motion and ten in
    // search of a wall.
    const Names expected =
        sampling +
        Names{"GET_CONTROL_VALUE", "IS_PED_RAGDOLL", "IS_PED_GETTING_UP",
              "GET_ENTITY_HEIGHT_ABOVE_GROUND", "IS_PED_SWIMMING", "IS_PED_IN_ANY_VEHICLE",
              "IS_PLAYER_FREE_AIMING",
              // water and ground
              "GET_WATER_HEIGHT"} +
        probeCalls(1) +
        Names{// sparks
              "HAS_NAMED_PTFX_ASSET_LOADED", "REQUEST_NAMED_PTFX_ASSET",
              "DOES_PARTICLE_FX_LOOPED_EXIST", "_SET_PTFX_ASSET_NEXT_CALL",
              "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE", "DOES_PARTICLE_FX_LOOPED_EXIST",
              "_SET_PTFX_ASSET_NEXT_CALL", "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE",
              // motion blur
              "PLAYER_PED_ID", "GET_ENTITY_SPEED", "SET_TIMECYCLE_MODIFIER_STRENGTH",
              "SET_TIMECYCLE_MODIFIER",
              // animation
              "REQUEST_ANIM_DICT", "PLAYER_PED_ID", "TASK_PLAY_ANIM", "REMOVE_ANIM_DICT",
              // speed
              "GET_CONTROL_VALUE",
              // steering
              "GET_ENTITY_HEADING", "GET_FOLLOW_PED_CAM_VIEW_MODE", "GET_FOLLOW_PED_CAM_VIEW_MODE",
              "GET_CONTROL_VALUE", "GET_CONTROL_VALUE",
              // motion
              "GET_ENTITY_VELOCITY", "SET_ENTITY_HEADING", "SET_ENTITY_VELOCITY"} +
        probeCalls(1) + Names{"SET_ANIM_RATE"} + probeCalls(10) +
        Names{"SET_ENTITY_VELOCITY", "GET_ENTITY_ROTATION", "GET_ENTITY_ROLL",
              "SET_ENTITY_ROTATION", "GET_ENTITY_PITCH"};
    EXPECT_EQ(names(calls), expected);

    // The tick was chosen as ground running and became wall running once the probes met the box.
    // The next choice of mode reads this value.
    EXPECT_EQ(part::flash_run::record.flashState, 2);
    EXPECT_STREQ(part::flash_run::record.flashAnimDict, "move_m@generic");
    EXPECT_STREQ(part::flash_run::record.flashAnimName, "sprint");
    EXPECT_EQ(only(calls, "TASK_PLAY_ANIM")[0].textArg(2), "sprint");
    // The speed step adds 0.0706 to the preset 5.0 and runs before the motion, so both velocities
    // below already carry the new speed.
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedSpeed, 5.0706f);
    EXPECT_FLOAT_EQ(part::flash_run::record.velocityZ, -0.25f) << "taken from the game";
    const auto velocities = only(calls, "SET_ENTITY_VELOCITY");
    // The first call moves the ped forward along +y at full speed and keeps the sampled fall; the
    // second turns the same speed straight up.
    EXPECT_EQ(velocities[0].text(), "SET_ENTITY_VELOCITY(9, -0.000000, 5.070600, -0.250000)");
    EXPECT_EQ(velocities[1].text(), "SET_ENTITY_VELOCITY(9, 0.000000, 0.000000, 5.070600)")
        << "the wall's upward velocity is set last";
}

TEST_F(FlashDriverTest, AnAirborneTickCallsItsNativesInOrder) {
    part::settings::record.wallRunning = 1;
    part::settings::record.timescale = 50;
    part::timescale::record.slowmoEnabled = true;
    world().heightAboveGround = 5.0f;
    world().ptfxAssetLoaded = true;
    holdSprint();
    holdForward();
    // A clip that already runs keeps TASK_PLAY_ANIM out of the expected list; the dictionary is
    // still requested and released.
    part::flash_run::record.animationRuns = true;
    part::flash_run::record.calculatedSpeed = 6.0f;
    part::flash_run::record.velocityX = 1.0f;
    part::flash_run::record.velocityY = 2.0f;
    part::flash_run::record.velocityZ = 1.0f;
    part::frame_clock::record.frameTime = 20;
    const auto calls = callsDuring(flashTick);
    // Compared with the ground tick, the air leaves out the water height, the ground probe and the
    // speed step. Sparks come last instead of first, and the ten wall probes remain because wall
    // running is switched on.
    const Names expected =
        sampling +
        Names{"GET_CONTROL_VALUE", "IS_PED_RAGDOLL", "IS_PED_GETTING_UP",
              "GET_ENTITY_HEIGHT_ABOVE_GROUND", "GET_CONTROL_VALUE", "IS_PED_GETTING_UP",
              "IS_PED_RAGDOLL", "IS_PED_SWIMMING", "IS_PED_CLIMBING",
              "GET_ENTITY_HEIGHT_ABOVE_GROUND", "SET_ENTITY_VELOCITY",
              // motion blur
              "PLAYER_PED_ID", "GET_ENTITY_SPEED", "SET_TIMECYCLE_MODIFIER_STRENGTH",
              "SET_TIMECYCLE_MODIFIER",
              // steering
              "GET_ENTITY_HEADING", "GET_FOLLOW_PED_CAM_VIEW_MODE", "GET_FOLLOW_PED_CAM_VIEW_MODE",
              "GET_CONTROL_VALUE", "GET_CONTROL_VALUE",
              // motion
              "SET_ENTITY_HEADING", "SET_ENTITY_VELOCITY"} +
        probeCalls(10) +
        Names{"GET_ENTITY_PITCH", "REQUEST_ANIM_DICT", "REMOVE_ANIM_DICT",
              // sparks
              "HAS_NAMED_PTFX_ASSET_LOADED", "DOES_PARTICLE_FX_LOOPED_EXIST",
              "_SET_PTFX_ASSET_NEXT_CALL", "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE",
              "DOES_PARTICLE_FX_LOOPED_EXIST", "_SET_PTFX_ASSET_NEXT_CALL",
              "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE"};
    EXPECT_EQ(names(calls), expected);

    EXPECT_EQ(part::flash_run::record.flashState, 3);
    EXPECT_FLOAT_EQ(part::flash_run::record.calculatedSpeed, 6.0f) << "no speed step in the air";
    // The fall comes from the frame time: 20 x 0.00981 = 0.1962, and 1.0 - 0.1962 = 0.8038. At
    // timescale 50 the multiplicator is 2, so the first call sends 0.4019, but the record keeps
    // the undivided value.
    EXPECT_FLOAT_EQ(part::flash_run::record.velocityZ, 0.8038f) << "1.0 - 20 ms x 0.00981";
    const auto velocities = only(calls, "SET_ENTITY_VELOCITY");
    EXPECT_EQ(velocities[0].text(), "SET_ENTITY_VELOCITY(9, 1.000000, 2.000000, 0.401900)")
        << "the last run's velocity, the fall divided by the multiplicator in slow motion";
    EXPECT_FLOAT_EQ(velocities[1].floatArg(3), 0.8038f) << "then the undivided fall";
    EXPECT_STREQ(part::flash_run::record.flashAnimDict, "amb@world_human_hiker_standing@male@");
    EXPECT_STREQ(part::flash_run::record.flashAnimName, "idle");

    // Without slow motion the fall is not divided.
    part::timescale::record.slowmoEnabled = false;
    // The second tick goes on from the stored 0.8038: less another 0.1962 that is 0.6076. Had the
    // divided value been stored, the result would be lower.
    EXPECT_FLOAT_EQ(only(callsDuring(flashTick), "SET_ENTITY_VELOCITY")[0].floatArg(3), 0.6076f);
}

TEST_F(FlashDriverTest, InTheAirTurningRunsAtHalfRateAndTheIdleClipOutlastsTheLanding) {
    world().heightAboveGround = 5.0f;
    holdSprint();
    holdLeft();
    world().heading = 100.0f;
    part::flash_run::record.calculatedSpeed = 3.0f;
    const auto calls = callsDuring(flashTick);
    // Turning left raises the heading, here by 2.5 in one tick.
    EXPECT_FLOAT_EQ(part::flash_run::record.facingHeading, 102.5f);
    EXPECT_EQ(only(calls, "TASK_PLAY_ANIM")[0].textArg(1), "amb@world_human_hiker_standing@male@");
    EXPECT_EQ(world().animation, "amb@world_human_hiker_standing@male@/idle");

    // Landed: ground running names its own clip but keeps the one playing.
    world().heightAboveGround = 1.0f;
    // The running flag alone decides whether a clip is started, so a change of clip name does not
    // replace the one playing.
    EXPECT_THAT(only(callsDuring(flashTick), "TASK_PLAY_ANIM"), IsEmpty());
    EXPECT_STREQ(part::flash_run::record.flashAnimName, "sprint");
    EXPECT_EQ(world().animation, "amb@world_human_hiker_standing@male@/idle");
}

TEST_F(FlashDriverTest, SparksOnlyWithTheParticleOptionExactlyOne) {
    holdSprint();
    // 0 and 2 are each tried on the ground and in the air, because the two branches emit sparks at
    // different points of the tick.
    for (const std::int32_t particleFx : {0, 2}) {
        part::settings::record.particleFx = particleFx;
        EXPECT_THAT(only(callsDuring(flashTick), "HAS_NAMED_PTFX_ASSET_LOADED"), IsEmpty());
        world().heightAboveGround = 5.0f;
        EXPECT_THAT(only(callsDuring(flashTick), "HAS_NAMED_PTFX_ASSET_LOADED"), IsEmpty());
        // Drops the height override, so that the next value starts on the ground again.
        world().heightAboveGround.reset();
    }
}

TEST_F(FlashDriverTest, ProbesPerTickWithTheDebugHud) {
    part::settings::record.debugHud = 1;
    holdSprint();
    struct Case {
        const char* what;
        std::uint8_t wallRunning;
        float height;
        bool sprint;
        std::uint32_t probes;
    };
    // With wall running the ground costs 1 + 1 + 10 = 12 probes and the air only the 10 for walls.
    // Without it 2 and 0 are left, and a ped that is not acting casts none.
    for (const Case& c :
         {Case{"ground, wall running", 1, 1.0f, true, 12}, Case{"ground", 0, 1.0f, true, 2},
          Case{"air, wall running", 1, 5.0f, true, 10}, Case{"air", 0, 5.0f, true, 0},
          Case{"not acting", 1, 1.0f, false, 0}}) {
        part::settings::record.wallRunning = c.wallRunning;
        world().heightAboveGround = c.height;
        if (c.sprint) {
            holdSprint();
        } else {
            // Sprint is still held from the case before and has to be let go; 21 is the game's
            // sprint control.
            world().releaseControl(1, 21);
        }
        // The counters are zeroed so that the number checked is that of this tick alone.
        part::flash_run::record.raysCast = 0;
        part::flash_run::record.hitsRegistered = 0;
        flashTick();
        EXPECT_EQ(part::flash_run::record.raysCast, c.probes) << c.what;
    }
    EXPECT_EQ(part::flash_run::record.hitsRegistered, 0u);

    part::settings::record.debugHud = 0;
    part::settings::record.wallRunning = 1;
    holdSprint();
    world().heightAboveGround.reset();
    const auto calls = callsDuring(flashTick);
    // Without the debug HUD the probes are neither counted nor drawn, but all 12 rays are still
    // cast, so wall running does not depend on the HUD.
    EXPECT_EQ(part::flash_run::record.raysCast, 0u);
    EXPECT_THAT(only(calls, "DRAW_RECT"), IsEmpty());
    EXPECT_EQ(only(calls, "_CAST_RAY_POINT_TO_POINT").size(), 12u);
}

} // namespace
} // namespace kv::test
