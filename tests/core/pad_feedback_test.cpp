// The controller's hotkeys as a player feels them: each button's action rumbles the two motors at
// its own speeds for its own number of ticks, and a key whose first event is an auto-repeat (held
// down through the load) counts as held.
#include "case_names.h"
#include "plugin_fixture.h"

#include "core/input.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kv::test {
namespace {

struct PadRumbleCase {
    const char* name;
    std::uint16_t button; // the action's default button mask
    std::uint16_t leftMotor;
    std::uint16_t rightMotor;
    int ticks;
};

void PrintTo(const PadRumbleCase& rumble, std::ostream* out) {
    *out << rumble.name;
}

class PadRumbleTest : public PluginTest, public ::testing::WithParamInterface<PadRumbleCase> {};

// A rumble started in one tick runs through the next ticks-1 ticks; the motors stop in the tick
// after that, however the idle ticks in between treat the motors.
TEST_P(PadRumbleTest, RunsAtItsSpeedsForItsTicks) {
    const PadRumbleCase& rumble = GetParam();
    standin::Controller& pad = host.controllers[0];
    pad.connected = true;
    startWith();
    host.runFrames(10);

    pad.buttons = rumble.button;
    host.runFrames(1);
    pad.buttons = 0;
    EXPECT_EQ(pad.leftMotor, rumble.leftMotor);
    EXPECT_EQ(pad.rightMotor, rumble.rightMotor);

    int ticksRunning = 0;
    while (ticksRunning < 200 && (pad.leftMotor != 0 || pad.rightMotor != 0)) {
        host.runFrames(1);
        ++ticksRunning;
    }
    EXPECT_EQ(ticksRunning, rumble.ticks) << "ticks until the motors stop";
}

INSTANTIATE_TEST_SUITE_P(Hotkeys, PadRumbleTest,
                         ::testing::Values(PadRumbleCase{"ToggleSlowMotion", 128, 21845, 65535, 10},
                                           PadRumbleCase{"SlowDown", 4, 0, 32767, 2},
                                           PadRumbleCase{"Faster", 8, 0, 32767, 2},
                                           PadRumbleCase{"FlashSwitch", 2, 43690, 13107, 10}),
                         NamedCase{});

using KeyRepeatTest = PluginTest;

constexpr std::uint32_t keyJ = 74; // the slow-motion toggle

TEST_F(KeyRepeatTest, AKeyWhoseFirstEventIsARepeatCountsAsHeld) {
    startWith();
    host.runFrames(10);
    host.keyEvent(keyJ, false, true); // down before: the key was held through the load
    EXPECT_TRUE(isKeyHeld(keyJ));
    host.runFrames(1);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
}

} // namespace
} // namespace kv::test
