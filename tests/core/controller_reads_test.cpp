// How often the controller is asked and written: one read a tick, an empty slot asked about once a
// second, the motors written only when a rumble starts or ends.
#include "plugin_fixture.h"

#include "key_codes.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <string>

namespace kv::test {
namespace {

class ControllerReadsTest : public PluginTest {
  protected:
    // Runs the frames and gives the number of reads each user index had during them.
    std::array<std::uint64_t, 4> readsDuring(int frames) {
        std::array<std::uint64_t, 4> before{};
        for (std::size_t port = 0; port < 4; ++port) {
            before[port] = host.controllers[port].stateReads;
        }
        host.runFrames(frames);
        std::array<std::uint64_t, 4> reads{};
        for (std::size_t port = 0; port < 4; ++port) {
            reads[port] = host.controllers[port].stateReads - before[port];
        }
        return reads;
    }
    std::uint64_t motorWrites() const {
        std::uint64_t writes = 0;
        for (const standin::Controller& pad : host.controllers) {
            writes += pad.vibrationWrites;
        }
        return writes;
    }
    // Frames run until slow motion is on, at most `limit`.
    int framesUntilSlowMotion(int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            host.runFrames(1);
            if (part::timescale::record.slowmoEnabled) {
                return frames;
            }
        }
        return limit + 1;
    }
};

TEST_F(ControllerReadsTest, WithNoControllerTheSlotIsAskedOnceASecondAndNeverWritten) {
    startWith(); // the start-up's search asks every slot; its first tick asks slot 0 at 0 ms
    // Ticks at 16 ms to 4000 ms: slot 0 is asked again at 1008, 2016 and 3024 ms.
    EXPECT_THAT(readsDuring(250), ::testing::ElementsAre(3u, 0u, 0u, 0u));
    // Slow motion switched from the keyboard makes no controller call either.
    press(vk::j);
    host.runFrames(1);
    release(vk::j);
    ASSERT_TRUE(part::timescale::record.slowmoEnabled);
    EXPECT_THAT(readsDuring(60), ::testing::ElementsAre(1u, 0u, 0u, 0u));
    EXPECT_EQ(motorWrites(), 0u);
}

TEST_F(ControllerReadsTest, TheStartUpAsksEverySlotOnceAndUsesTheFirstThatAnswers) {
    host.controllers[1].connected = true;
    host.controllers[3].connected = true;
    host.load();
    // The start-up's search asks each slot once; the first tick then reads the one in use.
    EXPECT_THAT(readsDuring(1), ::testing::ElementsAre(1u, 2u, 1u, 1u));
    EXPECT_EQ(controllerCount(), 2u);
    EXPECT_EQ(controllerPort(), 1u);
    EXPECT_THAT(readsDuring(1), ::testing::ElementsAre(0u, 1u, 0u, 0u));
}

struct HeldButtons {
    std::string name;
    std::uint16_t buttons;
};

void PrintTo(const HeldButtons& held, std::ostream* out) {
    *out << held.name;
}

class OneReadATickTest : public ControllerReadsTest,
                         public ::testing::WithParamInterface<HeldButtons> {};

TEST_P(OneReadATickTest, EveryTestOfATickSharesOneRead) {
    host.controllers[1].connected = true;
    startWith();
    host.controllers[1].buttons = GetParam().buttons;
    // Whatever fires and rumbles, each tick reads the controller in use once and no other.
    EXPECT_THAT(readsDuring(40), ::testing::ElementsAre(0u, 40u, 0u, 0u));
}

INSTANTIATE_TEST_SUITE_P(Buttons, OneReadATickTest,
                         ::testing::Values(HeldButtons{"None", 0}, HeldButtons{"Toggle", 128},
                                           HeldButtons{"SlowDown", 4}, HeldButtons{"Faster", 8},
                                           HeldButtons{"Flash", 2}, HeldButtons{"Every", 0xFFFF}),
                         [](const ::testing::TestParamInfo<HeldButtons>& info) {
                             return info.param.name;
                         });

TEST_F(ControllerReadsTest, AControllerPluggedInLaterActsWithinASecond) {
    startWith();
    host.runFrames(20);
    host.controllers[0].connected = true;
    host.controllers[0].buttons = 128; // the toggle's button
    EXPECT_LE(framesUntilSlowMotion(80), 63) << "1000 ms at 16 ms a frame";
}

TEST_F(ControllerReadsTest, AClockSetBackDoesNotLeaveAnEmptySlotUnasked) {
    startWith();
    host.runFrames(2);
    host.stepProcessClock(-3'600'000); // the system time set back by an hour
    host.runFrames(2);
    host.controllers[0].connected = true;
    host.controllers[0].buttons = 128;
    EXPECT_LE(framesUntilSlowMotion(80), 63);
}

TEST_F(ControllerReadsTest, AnUnpluggedControllerIsAskedOnceASecondUntilItComesBack) {
    host.controllers[0].connected = true;
    startWith();
    host.runFrames(5);
    host.controllers[0].connected = false;
    // The first tick finds it gone; then a pause of 1000 ms (63 frames of 16 ms) per ask.
    EXPECT_THAT(readsDuring(126), ::testing::ElementsAre(2u, 0u, 0u, 0u));
    host.controllers[0].connected = true;
    host.controllers[0].buttons = 128;
    EXPECT_LE(framesUntilSlowMotion(80), 63);
}

} // namespace
} // namespace kv::test
