// The notice box: how it is drawn and what dismisses it.
#include "plugin_fixture.h"

#include "key_codes.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;

class NoticeBoxTest : public PluginTest {
  protected:
    void showNotice() {
        NoticeLines lines;
        for (std::size_t i = 0; i < noticeLineCount; ++i) {
            lines[i] = i == 5 ? "" : "line " + std::to_string(i);
        }
        // The qualified name is needed: inside the fixture, the member of the same name hides the
        // free function.
        kv::showNotice(lines);
    }
};

TEST_F(NoticeBoxTest, DrawsBackgroundBodyTitleBarAndTitleWithEmptyLinesKeepingTheirPlace) {
    startWith();
    showNotice();
    host.runFrames(1);
    const standin::FrameRecord& frame = host.frame();
    // Indicator lines first, then 16 body lines and the title.
    ASSERT_EQ(frame.texts.size(), 2u + 17u);
    for (std::size_t i = 1; i <= 16; ++i) {
        const standin::DrawnText& line = frame.texts[1 + i];
        EXPECT_EQ(line.text, i == 5 ? "" : "line " + std::to_string(i));
        EXPECT_EQ(line.y, 0.15f + static_cast<float>(i) * 0.04f);
        EXPECT_EQ(line.scale, 0.5f);
    }
    EXPECT_EQ(frame.texts.back().text, "line 0");
    EXPECT_EQ(frame.texts.back().scale, 0.75f);
    EXPECT_EQ(frame.texts.back().y, 0.125f);
    ASSERT_EQ(frame.rects.size(), 3u);
    // Rectangle 0 is the indicator's backing; 1 is the box's background and 2 its title bar.
    EXPECT_EQ(frame.rects[1].alpha, 250);
    EXPECT_EQ(frame.rects[1].height, 0.7f);
    EXPECT_EQ(frame.rects[2].blue, 255);
    EXPECT_EQ(frame.rects[2].green, 100);
}

TEST_F(NoticeBoxTest, AnyKeyDismissesItOnlyWhileTheMenuNavigationCooldownIsNegative) {
    startWith();
    showNotice();
    part::menu::record.menuNavCooldown = 50; // a menu step was just taken
    press(vk::a);
    host.runFrames(1);
    EXPECT_TRUE(noticeVisible());
    // The key is still held and nothing else changes, so the cooldown alone decides whether the
    // notice goes.
    part::menu::record.menuNavCooldown = -1;
    host.runFrames(1);
    EXPECT_FALSE(noticeVisible());
}

TEST_F(NoticeBoxTest, AControllerButtonDoesNotDismissIt) {
    host.controllers[0].connected = true;
    startWith();
    showNotice();
    host.controllers[0].buttons = 0xFFFF;
    // With the cooldown already negative, it cannot be what keeps the notice up.
    part::menu::record.menuNavCooldown = -1;
    host.runFrames(3);
    EXPECT_TRUE(noticeVisible());
}

} // namespace
} // namespace kv::test
