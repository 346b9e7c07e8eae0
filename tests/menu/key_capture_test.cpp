// Rebinding the six hotkeys on the Key Settings page.
#include "menu_fixture.h"

#include "menu/key_bindings.h"
#include "menu/key_capture.h"
#include "menu/page_rows.h"
#include "standin/part_state.h"

#include <gmock/gmock.h>

#include <functional>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MenuKeyCaptureTest : public MenuTest {
  protected:
    // Opens the Key Settings page, selects an item and activates it with enter still held.
    void startCapture(std::int32_t item) {
        openMenu();
        choose(1);
        while (part::menu::record.menuSelection < item) {
            step(vk::numpad2);
        }
        press(vk::enter);
        host.runFrames(1);
    }
};

TEST_F(MenuKeyCaptureTest, ThePageNamesEachBoundKey) {
    startWith();
    openMenu();
    choose(1);
    EXPECT_THAT(rows(),
                ElementsAre("*Toggle Slowmo: J", "Slow Down: Plus", "Faster: Minus",
                            "Toggle Indicator: F5", "Menu: O", "Flash Mode: Z", "Main Menu"));
}

TEST_F(MenuKeyCaptureTest, AStoredCodeBeyondTheTableShowsAQuestionMark) {
    startWith("[Keys]\nToggle Slowmo=300\nFlash Mode=254\n");
    openMenu();
    choose(1);
    EXPECT_EQ(rows()[0], "*Toggle Slowmo: ?");
    EXPECT_EQ(rows()[5], "Flash Mode: OEM Clear");
}

TEST_F(MenuKeyCaptureTest, TakesKAfterEnterIsReleasedAndSavesTheWholeFile) {
    startWith();
    startCapture(0);
    host.runFrames(1);
    EXPECT_EQ(rows()[0], "*Toggle Slowmo: ><");
    // The enter key that started the capture is not taken while it is held.
    host.runFrames(30);
    EXPECT_TRUE(keyCaptureActive());
    EXPECT_EQ(settings.keyToggle, 74u);
    // Enter on the waiting row only sounds.
    EXPECT_TRUE(part::menu::record.menuItems[0].waitingForKey);
    // Only a full save can bring back a key the file has lost.
    writeSettingsFile("[Saved]\nTimescale=100\n");
    release(vk::enter);
    host.runFrames(1);
    EXPECT_TRUE(keyCaptureActive()) << "nothing held, nothing taken";
    tap(vk::k);
    EXPECT_THAT(sounds(), ElementsAre("SELECT"));
    EXPECT_FALSE(keyCaptureActive());
    EXPECT_EQ(settings.keyToggle, 75u);
    const std::string file = readSettingsFile();
    EXPECT_THAT(file, HasSubstr("[Keys]\nSlow Down=107\nFaster=109\nToggle Slowmo=75\n"));
    EXPECT_THAT(file, HasSubstr("[Menu]\nUp=104\nDown=98\nLeft=100\nRight=102\nEnter=13\n"));
    host.runFrames(1);
    EXPECT_EQ(rows()[0], "*Toggle Slowmo: K");
}

TEST_F(MenuKeyCaptureTest, TwoKeysAtOnceBindTheHigherAfterTwoSelectSounds) {
    startWith();
    startCapture(0);
    press(vk::k);
    press(vk::j);
    host.runFrames(2);
    release(vk::enter);
    host.runFrames(1);
    EXPECT_THAT(sounds(), ElementsAre("SELECT", "SELECT"));
    EXPECT_EQ(settings.keyToggle, 75u);
    EXPECT_EQ(part::menu::record.menuItems[0].label, "Toggle Slowmo: K");
}

TEST_F(MenuKeyCaptureTest, TheBoundKeyCanBeCapturedAgain) {
    startWith();
    startCapture(2);
    release(vk::enter);
    tap(vk::f1);
    idle();
    ASSERT_EQ(settings.keyFast, 112u);
    press(vk::enter);
    host.runFrames(1);
    EXPECT_EQ(part::menu::record.menuItems[2].label, "Faster: ><");
    release(vk::enter);
    tap(vk::f2);
    EXPECT_EQ(settings.keyFast, 113u);
    EXPECT_EQ(part::menu::record.menuItems[2].label, "Faster: F2");
}

TEST_F(MenuKeyCaptureTest, CodesFrom254OnAreNeverTaken) {
    startWith();
    startCapture(0);
    release(vk::enter);
    press(254);
    host.runFrames(5);
    EXPECT_TRUE(keyCaptureActive());
    press(253);
    host.runFrames(1);
    EXPECT_EQ(settings.keyToggle, 253u);
    EXPECT_EQ(part::menu::record.menuItems[0].label, "Toggle Slowmo: Pa 1");
}

TEST_F(MenuKeyCaptureTest, NoHotkeyActsDuringACapture) {
    startWith();
    startCapture(4); // "Menu: ><"
    host.runFrames(1);
    EXPECT_EQ(rows()[4], "*Menu: ><");
    press(vk::o);
    host.runFrames(10);
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_TRUE(keyCaptureActive()) << "held back by enter";
    release(vk::o);
    release(vk::enter);
    press(vk::m);
    host.runFrames(1);
    release(77);
    EXPECT_EQ(settings.keyMenu, 77u);
    host.runFrames(1);
    EXPECT_EQ(rows()[4], "*Menu: M");
    idle();
    // The new menu key closes the menu; the old one no longer does.
    tap(vk::o);
    EXPECT_TRUE(part::menu::record.menuOpen);
    tap(vk::m);
    EXPECT_FALSE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("CANCEL"));
}

TEST_F(MenuKeyCaptureTest, ACapturedBindingIsInForceAfterARestart) {
    startWith();
    startCapture(3); // "Toggle Indicator"
    release(vk::enter);
    tap(vk::f7);
    restart();
    EXPECT_EQ(settings.keyInterface, 118u);
    EXPECT_THAT(readSettingsFile(), HasSubstr("Toggle Interface=118\n"));
}

TEST_F(MenuKeyCaptureTest, TheLabelGoesToTheRowSelectedWhenTheKeyIsTaken) {
    startWith();
    startCapture(0);
    release(vk::enter);
    idle();
    // The down key moves the selection and, being the first key held, is taken in the same tick.
    tap(vk::numpad2);
    EXPECT_EQ(settings.keyToggle, 98u);
    EXPECT_EQ(part::menu::record.menuItems[0].label, "Toggle Slowmo: ><");
    EXPECT_EQ(part::menu::record.menuItems[1].label, "Toggle Slowmo: Numpad 2");
    ASSERT_NE(part::menu::record.menuItems[1].row, nullptr);
    EXPECT_EQ(part::menu::record.menuItems[1].row->binding, KeyBindingId::keyToggle)
        << "the row now rebinds the toggle key";
    EXPECT_THAT(sounds(), ElementsAre("NAV_UP_DOWN", "SELECT"));
}

// The press that a capture took is spent: the key, still held, does nothing, and acts once it has
// been released and pressed again.
struct SpentPressCase {
    const char* name;
    std::int32_t item;                 // the key row captured
    std::function<bool()> actionState; // the state the bound action switches
};

void PrintTo(const SpentPressCase& c, std::ostream* out) {
    *out << c.name;
}

class CapturedPressTest : public MenuKeyCaptureTest,
                          public ::testing::WithParamInterface<SpentPressCase> {};

TEST_P(CapturedPressTest, TheCapturedKeyActsFromItsNextPress) {
    const SpentPressCase& c = GetParam();
    startWith();
    startCapture(c.item);
    release(vk::enter);
    host.runFrames(1);
    const bool before = c.actionState();
    press(vk::k);
    host.runFrames(1);
    ASSERT_FALSE(keyCaptureActive());
    host.runFrames(20); // held well past the cooldown
    EXPECT_EQ(c.actionState(), before) << "the captured press acted";
    release(vk::k);
    idle();
    tap(vk::k);
    EXPECT_NE(c.actionState(), before) << "a new press acts";
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, CapturedPressTest,
    ::testing::Values(SpentPressCase{"Menu", 4, [] { return part::menu::record.menuOpen; }},
                      SpentPressCase{"ToggleSlowmo", 0,
                                     [] { return part::timescale::record.slowmoEnabled; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuKeyCaptureTest, ACaptureAcrossTheTickCountWrapTakesOnlyAPressedKey) {
    host.tickCount = 0xFFFFF000u;
    startWith();
    startCapture(0);
    release(vk::enter);
    host.runFrames(400); // across the wrap and 5 s beyond
    EXPECT_TRUE(keyCaptureActive());
    EXPECT_EQ(settings.keyToggle, 74u);
    tap(vk::k);
    EXPECT_EQ(settings.keyToggle, 75u);
}

// Rows other than the six key items carry the binding "none": it names no setting and no key, and a
// capture asked for from such a row neither starts nor touches the page.
TEST_F(MenuKeyCaptureTest, TheBindingNoneNamesNoSettingAndStartsNoCapture) {
    startWith();
    EXPECT_EQ(boundSetting(KeyBindingId::none), nullptr);
    EXPECT_EQ(boundKey(KeyBindingId::none), 0u);
    EXPECT_EQ(keyCaptureLabel(KeyBindingId::none), "><");

    openMenu();
    const std::vector<std::string> before = rows();
    startKeyCapture(PageRow{});
    EXPECT_FALSE(keyCaptureActive());
    EXPECT_EQ(rows(), before);
}

} // namespace
} // namespace kv::test
