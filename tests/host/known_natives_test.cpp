// Everything the plug-in asks of the game in a busy session is a native the stand-in answers (a
// native called without its definition would silently read a zero answer here), and every call
// pushes exactly the arguments the game's current build reads (a missing one would be taken from
// whatever an earlier call left in the game's argument buffer).
#include "host/natives.h"
#include "plugin_fixture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace kv::test {
namespace {

namespace n = natives;

// The number of arguments the game's current build reads, native by native.
const std::vector<std::pair<host::Native, std::size_t>> currentArgumentCounts{
    {n::CLEAR_TIMECYCLE_MODIFIER, 0},
    {n::DOES_PARTICLE_FX_LOOPED_EXIST, 1},
    {n::DISABLE_CONTROL_ACTION, 3},
    {n::DRAW_RECT, 9},
    {n::GET_ASPECT_RATIO, 1},
    {n::GET_CONTROL_VALUE, 2},
    {n::GET_CURRENT_LANGUAGE, 0},
    {n::GET_ENTITY_COORDS, 2},
    {n::GET_ENTITY_HEADING, 1},
    {n::GET_ENTITY_HEIGHT_ABOVE_GROUND, 1},
    {n::GET_ENTITY_PITCH, 1},
    {n::GET_ENTITY_ROLL, 1},
    {n::GET_ENTITY_ROTATION, 2},
    {n::GET_ENTITY_SPEED, 1},
    {n::GET_ENTITY_VELOCITY, 1},
    {n::GET_FOLLOW_PED_CAM_VIEW_MODE, 0},
    {n::GET_GAMEPLAY_CAM_ROT, 1},
    {n::GET_WATER_HEIGHT, 4},
    {n::HAS_NAMED_PTFX_ASSET_LOADED, 1},
    {n::IS_PED_CLIMBING, 1},
    {n::IS_PED_GETTING_UP, 1},
    {n::IS_PED_IN_ANY_VEHICLE, 2},
    {n::IS_PED_RAGDOLL, 1},
    {n::IS_PED_SHOOTING, 1},
    {n::IS_PED_SWIMMING, 1},
    {n::IS_PLAYER_FREE_AIMING, 1},
    {n::IS_PLAYER_TARGETTING_ANYTHING, 1},
    {n::PLAYER_ID, 0},
    {n::PLAYER_PED_ID, 0},
    {n::PLAY_SOUND_FRONTEND, 4},
    {n::REMOVE_ANIM_DICT, 1},
    {n::REQUEST_ANIM_DICT, 1},
    {n::REQUEST_NAMED_PTFX_ASSET, 1},
    {n::SET_ANIM_RATE, 4},
    {n::SET_ENTITY_COORDS, 8},
    {n::SET_ENTITY_HEADING, 2},
    {n::SET_ENTITY_ROTATION, 6},
    {n::SET_ENTITY_VELOCITY, 4},
    {n::SET_TEXT_CENTRE, 1},
    {n::SET_TEXT_COLOUR, 4},
    {n::SET_TEXT_DROPSHADOW, 5},
    {n::SET_TEXT_EDGE, 5},
    {n::SET_TEXT_FONT, 1},
    {n::SET_TEXT_SCALE, 2},
    {n::SET_TIMECYCLE_MODIFIER, 1},
    {n::SET_TIMECYCLE_MODIFIER_STRENGTH, 1},
    {n::SET_TIME_SCALE, 1},
    {n::START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE, 13},
    {n::STOP_ANIM_TASK, 4},
    {n::TASK_FORCE_MOTION_STATE, 3},
    {n::TASK_PLAY_ANIM, 11},
    {n::_ADD_TEXT_COMPONENT_STRING, 1},
    {n::_CAST_RAY_POINT_TO_POINT, 9},
    {n::_DRAW_TEXT, 3},
    {n::_GET_RAYCAST_RESULT, 5},
    {n::_GET_SCREEN_ACTIVE_RESOLUTION, 2},
    {n::_SET_PTFX_ASSET_NEXT_CALL, 1},
    {n::_SET_TEXT_ENTRY, 1},
    {n::_WORLD3D_TO_SCREEN2D, 5},
};

class KnownNativesTest : public PluginTest {
  protected:
    // Slow motion (eased, and asking about aims), Flash mode with every option, the menu, the debug
    // overlay and shots, for a second of game time: between them they call nearly every native the
    // plug-in knows.
    void runBusySession() {
        startWith("[Debug]\nHUD=1\n[Options]\nWall Running=1\nWalk On Water=1\nCamera "
                  "Stearing=1\nKey Cooldown=0\n[Slow Motion]\nEase=200\nWhile Aiming=1\n");
        host.world.holdControl(1, 21); // sprint
        host.world.holdControl(2, 32); // forward
        host.world.shooting = true;
        host.world.scene.boxes.push_back({-20.0f, 1.5f, -1.0f, 20.0f, 1.9f, 8.0f}); // a wall ahead
        for (std::uint32_t key : {74u, 90u, 79u}) { // slow motion, Flash mode, menu
            press(key);
            host.runFrames(1);
            release(key);
        }
        host.frameMs = 33;
        host.runFrames(30);
    }

    std::vector<standin::NativeCallRecord> allCalls() const {
        std::vector<standin::NativeCallRecord> calls;
        for (const standin::FrameRecord& frame : host.frames()) {
            calls.insert(calls.end(), frame.calls.begin(), frame.calls.end());
        }
        return calls;
    }
};

TEST_F(KnownNativesTest, ABusySessionCallsOnlyKnownNatives) {
    runBusySession();
    std::vector<std::string> unknown;
    for (const standin::NativeCallRecord& call : allCalls()) {
        if (!call.known) {
            unknown.push_back(call.name);
        }
    }
    EXPECT_THAT(unknown, ::testing::IsEmpty());
    std::set<std::string> called;
    for (const standin::NativeCallRecord& call : allCalls()) {
        called.insert(call.name);
    }
    EXPECT_TRUE(called.contains("SET_ENTITY_ROTATION")) << "the session runs up the wall";
    EXPECT_TRUE(part::flash_run::record.flashModeEnabled);
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_GT(host.frame().calls.size(), 100u);
}

TEST_F(KnownNativesTest, TheStandInTakesTheGamesCurrentArgumentCounts) {
    for (const auto& [native, count] : currentArgumentCounts) {
        EXPECT_EQ(host.argumentCount(native.hash), count) << native.name;
    }
}

TEST_F(KnownNativesTest, EveryCallPushesTheArgumentsTheGameReads) {
    std::map<std::uint64_t, std::size_t> expected;
    for (const auto& [native, count] : currentArgumentCounts) {
        expected[native.hash] = count;
    }
    runBusySession();
    std::set<std::string> wrong;
    std::set<std::string> called;
    for (const standin::NativeCallRecord& call : allCalls()) {
        called.insert(call.name);
        const auto found = expected.find(call.hash);
        if (found == expected.end() || call.args.size() != found->second || !call.argCountRight()) {
            wrong.insert(call.text());
        }
    }
    EXPECT_THAT(wrong, ::testing::IsEmpty());
    EXPECT_THAT(called, ::testing::IsSupersetOf({"DRAW_RECT", "_DRAW_TEXT", "GET_ASPECT_RATIO"}));
    EXPECT_GE(called.size(), 40u) << "the session reaches most natives";
}

TEST_F(KnownNativesTest, TheStandInMarksACallWithTooFewArguments) {
    start();
    host.nativeInit(n::DRAW_RECT.hash);
    for (int i = 0; i < 8; ++i) {
        host.nativePush64(0);
    }
    host.nativeCall();
    const standin::NativeCallRecord& call = host.frame().calls.back();
    EXPECT_FALSE(call.argCountRight());
    EXPECT_THAT(call.text(), ::testing::EndsWith("[9 arguments expected]"));
}

} // namespace
} // namespace kv::test
