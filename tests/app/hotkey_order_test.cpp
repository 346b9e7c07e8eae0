// The six hotkeys in one tick: their order, the shared cooldown that lets only the first act, and
// none while a key capture is under way.
#include "hotkey_fixture.h"

#include "key_codes.h"

#include "flash/flash_run.h"
#include "menu/key_capture.h"
#include "menu/page_rows.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kv::test {
namespace {

using ::testing::HasSubstr;
using HotkeyOrderTest = HotkeyTest;

TEST_F(HotkeyOrderTest, WithNoCooldownAllHotkeysActInOneTickInTheirOrder) {
    ready("[Options]\nKey Cooldown=0\n");
    for (std::uint32_t key : {vk::j, vk::numpadPlus, vk::numpadMinus, vk::f5, vk::z}) {
        press(key);
    }
    host.runFrames(1);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
    EXPECT_EQ(settings.timescale, 100); // down 5, then up 5
    EXPECT_TRUE(indicatorHidden());
    EXPECT_TRUE(part::flash_run::record.flashModeEnabled);
    // The Flash switch came after the toggle, so its status line shows both.
    EXPECT_STREQ(indicatorStatus(), "Enabled (Flash)");
}

TEST_F(HotkeyOrderTest, WithACooldownOnlyTheFirstHotkeyInOrderActs) {
    ready();
    for (std::uint32_t key : {vk::numpadMinus, vk::f5, vk::z}) {
        press(key);
    }
    host.runFrames(1);
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_FALSE(indicatorHidden());
    EXPECT_FALSE(part::flash_run::record.flashModeEnabled);
    EXPECT_THAT(readSettingsFile(), HasSubstr("Timescale=100"));
}

TEST_F(HotkeyOrderTest, NoHotkeyActsWhileAKeyCaptureIsUnderWay) {
    ready("[Options]\nKey Cooldown=0\n");
    const auto flashKeyRow =
        std::find_if(pageRows().begin(), pageRows().end(),
                     [](const PageRow& row) { return row.binding == KeyBindingId::keyFlash; });
    ASSERT_NE(flashKeyRow, pageRows().end());
    startKeyCapture(*flashKeyRow);
    for (std::uint32_t key : {vk::j, vk::numpadPlus, vk::f5, vk::z}) {
        press(key);
    }
    host.runFrames(1);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_FALSE(indicatorHidden());
    EXPECT_FALSE(part::flash_run::record.flashModeEnabled);
}

} // namespace
} // namespace kv::test
