// Everything the plug-in asks of the game in a busy session is a native the stand-in answers: a
// native called without its definition would silently read a zero answer here.
#include "plugin_fixture.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using KnownNativesTest = PluginTest;

TEST_F(KnownNativesTest, ABusySessionCallsOnlyKnownNatives) {
    startWith("[Debug]\nHUD=1\n[Options]\nWall Running=1\nWalk On Water=1\nKey Cooldown=0\n");
    host.world.holdControl(1, 21); // sprint
    host.world.holdControl(2, 32); // forward
    host.world.shooting = true;
    for (std::uint32_t key : {74u, 90u, 79u}) { // slow motion, Flash mode, menu
        press(key);
        host.runFrames(1);
        release(key);
    }
    host.frameMs = 33;
    host.runFrames(30);
    std::vector<std::string> unknown;
    for (const standin::FrameRecord& frame : host.frames()) {
        for (const standin::NativeCallRecord& call : frame.calls) {
            if (!call.known) {
                unknown.push_back(call.name);
            }
        }
    }
    EXPECT_THAT(unknown, ::testing::IsEmpty());
    EXPECT_TRUE(state.flashModeEnabled);
    EXPECT_TRUE(state.menuOpen);
    EXPECT_GT(host.frame().calls.size(), 100u);
}

} // namespace
} // namespace kv::test
