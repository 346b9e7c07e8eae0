// An exception must never leave the script's main function or the keyboard handler: in the game
// it would end the game.
#include "plugin_fixture.h"

#include "core/input.h"

#include <gmock/gmock.h>

#include <new>
#include <stdexcept>

namespace kv::test {
namespace {

using ScriptEdgesTest = PluginTest;

TEST_F(ScriptEdgesTest, ATickThatThrowsLosesOnlyItselfAndTheScriptRunsOn) {
    startWith();
    int drawn = 0;
    // The counter rises before the throw, so just the first draw call fails. Later ticks find it
    // above zero and return normally.
    host.defineNative("_DRAW_TEXT", [&drawn](standin::NativeContext&) {
        if (drawn++ == 0) {
            throw std::bad_alloc();
        }
    });
    host.runFrames(3);
    // One frame from the start plus the three run here: the tick that threw is still counted.
    EXPECT_EQ(host.frameCount(), 4);
    EXPECT_GT(drawn, 2) << "the ticks after the failed one draw again";
    // Hotkeys stay blocked until the start-up cooldown has run out, so the key press has to wait
    // for these frames.
    host.runFrames(8);
    press(74);
    host.runFrames(1);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled) << "the hotkeys still work";
}

TEST_F(ScriptEdgesTest, AStartUpThatThrowsStillLeavesTheTicksRunning) {
    bool thrown = false;
    // The hook goes in before startWith because the start-up itself reads the controllers. Setting
    // the flag before the throw lets each later read succeed.
    host.onPlatformCall = [&thrown](const std::string& what) {
        if (what == "padGetState" && !thrown) {
            thrown = true;
            throw std::runtime_error("controller read failed");
        }
    };
    startWith();
    host.runFrames(10);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(host.frameCount(), 11);
    EXPECT_NE(host.frame().findText("Slowmo: "), nullptr) << "the indicator is drawn";
}

TEST_F(ScriptEdgesTest, TheKeyboardHandlerKeepsAnExceptionInside) {
    startWith();
    host.onPlatformCall = [](const std::string& what) {
        if (what == "tickCount") {
            throw std::runtime_error("clock read failed");
        }
    };
    EXPECT_NO_THROW(press(74));
    // The hook is removed first, so the query below cannot fail on the clock itself.
    host.onPlatformCall = nullptr;
    EXPECT_FALSE(isKeyHeld(74)) << "the event is lost, nothing else";
}

} // namespace
} // namespace kv::test
