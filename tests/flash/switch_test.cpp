// The Flash switch: it starts from the ped's speed, cleans up when switched off, and stays on when
// slow motion is switched off.
#include "hotkey_fixture.h"

#include "key_codes.h"

#include "flash/flash_run.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kv::test {
namespace {

using FlashSwitchTest = HotkeyTest;

TEST_F(FlashSwitchTest, TheFlashSwitchStartsFromThePedsSpeedAndCleansUpWhenOff) {
    ready();
    host.world.speed = 6.5f;
    tap(vk::z);
    EXPECT_TRUE(part::flash_run::record.flashModeEnabled);
    EXPECT_EQ(part::flash_run::record.calculatedSpeed, 6.5f);
    EXPECT_STREQ(indicatorStatus(), "Disabled (Flash)");
    EXPECT_EQ(hotkeyCooldown(), settings.keyCooldown);
    // Lets the cooldown started by the first press run down, so that the second press counts as a
    // new one.
    host.runFrames(7);
    // A running animation is put into the record by hand; its dictionary and name must come back
    // in the STOP_ANIM_TASK text searched for below.
    part::flash_run::record.flashAnimDict = "amb@world_human_hiker_standing@male@";
    part::flash_run::record.flashAnimName = "idle";
    part::flash_run::record.animationRuns = true;
    tap(vk::z);
    EXPECT_FALSE(part::flash_run::record.flashModeEnabled);
    EXPECT_FALSE(part::flash_run::record.animationRuns);
    const std::vector<std::string> calls = host.frame().callTexts();
    const auto clear = std::find(calls.begin(), calls.end(), "CLEAR_TIMECYCLE_MODIFIER()");
    const auto stop = std::find(calls.begin(), calls.end(),
                                "STOP_ANIM_TASK(1, \"amb@world_human_hiker_standing@male@\", "
                                "\"idle\", -1.000000)");
    // Both calls must be found before their order is compared: a missing stop would be end(),
    // which lies behind a found clear and would pass EXPECT_LT.
    ASSERT_NE(clear, calls.end());
    ASSERT_NE(stop, calls.end());
    EXPECT_LT(clear, stop);
}

TEST_F(FlashSwitchTest, SwitchingSlowMotionOffLeavesFlashModeOn) {
    ready("[Saved]\nTimescale=40\n");
    tap(vk::j);
    host.runFrames(7);
    tap(vk::z);
    host.runFrames(7);
    // The first word follows slow motion and the bracket follows Flash mode, so the second J below
    // changes only the word.
    EXPECT_STREQ(indicatorStatus(), "Enabled (Flash)");
    tap(vk::j);
    EXPECT_TRUE(part::flash_run::record.flashModeEnabled);
    EXPECT_STREQ(indicatorStatus(), "Disabled (Flash)");
}

} // namespace
} // namespace kv::test
