// The menu from a controller: the "Open Combo" combination opens and closes it, the D-pad, A and
// B drive it, the controller hotkeys rest meanwhile and the game's own controls on those buttons
// are held off; with no combination the controller has nothing to do with the menu.
#include "menu_fixture.h"

#include "standin/part_state.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// XInput buttons.
namespace pad {
inline constexpr std::uint16_t dpadUp = 0x0001;
inline constexpr std::uint16_t dpadDown = 0x0002;
inline constexpr std::uint16_t dpadLeft = 0x0004;
inline constexpr std::uint16_t dpadRight = 0x0008;
inline constexpr std::uint16_t rightThumb = 0x0080;
inline constexpr std::uint16_t lb = 0x0100;
inline constexpr std::uint16_t rb = 0x0200;
inline constexpr std::uint16_t a = 0x1000;
inline constexpr std::uint16_t b = 0x2000;
} // namespace pad

const std::vector<std::string> mainPage{"*Mod Settings", "Key Settings", "Flash Settings",
                                        "Reset Config", "Contact / Bug Reporting"};

// The game's controls on the D-pad, A and B, told to be ignored on every tick of a pad-driven
// menu: the phone, zoom and cellphone on D-pad up; the character wheel, online info, zoom, HUD and
// cellphone on D-pad down; detonate, cover and context, grenade, radio wheel and cellphone on the
// left; talk, context, special weapon, headlights and cellphone on the right; sprint, the car's
// duck, the cellphone's and the frontend's accept on A; reload, the car's cinematic camera, light
// melee, the cellphone's and the frontend's cancel on B.
const std::vector<std::int32_t> heldOff{27, 42, 172, 19,  20, 43, 48,  173, 47,
                                        52, 58, 85,  174, 46, 51, 54,  74,  175,
                                        21, 73, 176, 201, 45, 80, 140, 177, 202};

class PadMenuTest : public MenuTest {
  protected:
    // A controller on user index 0 and the combination LB + RB.
    void startWithPad(const std::string& settingsText = "[Pad Menu]\nOpen Combo=768\n") {
        host.controllers[0].connected = true;
        startWith(settingsText);
    }
    // Holds buttons for one frame, then lets go.
    void pressPad(std::uint16_t buttons) {
        host.controllers[0].buttons = buttons;
        host.runFrames(1);
        host.controllers[0].buttons = 0;
    }
    void stepPad(std::uint16_t buttons) {
        pressPad(buttons);
        idle();
    }
};

TEST_F(PadMenuTest, EachPressOfTheWholeComboOpensOrClosesTheMenuWithTheMenuKeysSounds) {
    startWithPad();
    host.controllers[0].buttons = pad::lb | pad::rb;
    host.runFrames(1);
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("SELECT"));
    // Held for a second: it does not repeat.
    int sounded = 0;
    for (int frame = 0; frame < 60; ++frame) {
        host.runFrames(1);
        sounded += static_cast<int>(sounds().size());
    }
    EXPECT_TRUE(part::menu::record.menuOpen);
    EXPECT_EQ(sounded, 0);
    EXPECT_EQ(rows(), mainPage);
    host.controllers[0].buttons = 0;
    host.runFrames(1);

    pressPad(pad::lb | pad::rb);
    EXPECT_FALSE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("CANCEL"));
}

TEST_F(PadMenuTest, TheComboCountsOnlyWhenItsLastButtonJoins) {
    startWithPad();
    stepPad(pad::lb);
    stepPad(pad::rb);
    EXPECT_FALSE(part::menu::record.menuOpen) << "half the combination at a time";
    host.controllers[0].buttons = pad::lb;
    host.runFrames(5);
    EXPECT_FALSE(part::menu::record.menuOpen);
    host.controllers[0].buttons = pad::lb | pad::rb | pad::a; // more buttons do not hurt
    host.runFrames(1);
    EXPECT_TRUE(part::menu::record.menuOpen);
}

TEST_F(PadMenuTest, TheDpadAndAWalkThePagesAndBClosesTheMenu) {
    startWithPad();
    stepPad(pad::lb | pad::rb);
    pressPad(pad::dpadDown);
    EXPECT_THAT(sounds(), ElementsAre("NAV_UP_DOWN"));
    idle();
    stepPad(pad::dpadDown);
    stepPad(pad::dpadUp);
    EXPECT_EQ(part::menu::record.menuSelection, 1);
    stepPad(pad::dpadUp);
    pressPad(pad::a); // "Mod Settings"
    EXPECT_THAT(sounds(), ElementsAre("SELECT"));
    idle();
    EXPECT_THAT(rows(), ElementsAre("*<Slowmo Step: 5>", "<Key Sensitivity: 100>",
                                    "<Sound Volume: 100>", "Main Menu"));

    pressPad(pad::dpadRight);
    EXPECT_EQ(settings.slowmoStep, 6);
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("Slowmo Step=6"));
    idle();
    stepPad(pad::dpadLeft);
    stepPad(pad::dpadLeft);
    EXPECT_EQ(settings.slowmoStep, 4);

    pressPad(pad::b);
    EXPECT_FALSE(part::menu::record.menuOpen);
    EXPECT_THAT(sounds(), ElementsAre("CANCEL"));
    idle();
    stepPad(pad::lb | pad::rb);
    EXPECT_EQ(rows(), mainPage) << "opening again starts at the main page";
}

// A is the pad's enter: held after it started a key capture, it holds the capture back as the
// enter key does, and the key pressed after it is released is taken.
TEST_F(PadMenuTest, TheAThatStartsAKeyCaptureHoldsItBackUntilReleased) {
    startWithPad();
    stepPad(pad::lb | pad::rb);
    stepPad(pad::dpadDown);
    stepPad(pad::a);                      // "Key Settings"
    host.controllers[0].buttons = pad::a; // "Toggle Slowmo", held
    host.runFrames(1);
    ASSERT_TRUE(keyCaptureActive());
    press(75); // K, while A is down
    host.runFrames(5);
    EXPECT_TRUE(keyCaptureActive()) << "nothing is taken while A is held";
    EXPECT_EQ(settings.keyToggle, 74u);
    host.controllers[0].buttons = 0;
    host.runFrames(1);
    release(75);
    EXPECT_FALSE(keyCaptureActive());
    EXPECT_EQ(settings.keyToggle, 75u);
}

TEST_F(PadMenuTest, TheControllerHotkeysRestWhileThePadDrivesTheMenuAndTheKeyboardStillWorks) {
    startWithPad();
    stepPad(pad::lb | pad::rb);
    stepPad(pad::rightThumb); // the toggle's button
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
    step(vk::j);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled) << "its keyboard key still acts";
    stepPad(pad::dpadLeft); // slow down's button moves nothing but the menu
    EXPECT_EQ(settings.timescale, 100);
    stepPad(pad::dpadDown); // Flash mode's button
    EXPECT_FALSE(part::flash_run::record.flashModeEnabled);

    stepPad(pad::b);
    stepPad(pad::rightThumb);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled)
        << "with the menu closed the button acts again";
}

TEST_F(PadMenuTest, TheGamesControlsAreHeldOffOnEveryTickOfAPadDrivenMenuOnly) {
    startWithPad();
    EXPECT_THAT(host.frame().disabledControls, IsEmpty());
    stepPad(pad::lb | pad::rb);
    for (int frame = 0; frame < 3; ++frame) {
        host.runFrames(1);
        EXPECT_EQ(host.frame().disabledControls, heldOff);
        // The player's input group, and only the control itself.
        std::vector<std::string> calls;
        for (const standin::NativeCallRecord& call :
             host.frame().callsOf("DISABLE_CONTROL_ACTION")) {
            calls.push_back(call.text());
        }
        ASSERT_EQ(calls.size(), heldOff.size());
        EXPECT_EQ(calls.front(), "DISABLE_CONTROL_ACTION(0, 27, 0)");
        EXPECT_EQ(calls.back(), "DISABLE_CONTROL_ACTION(0, 202, 0)");
    }
    stepPad(pad::b);
    EXPECT_THAT(host.frame().disabledControls, IsEmpty());
}

TEST_F(PadMenuTest, WithNoComboTheControllerLeavesTheMenuAloneAndItsHotkeysAct) {
    startWithPad("");
    EXPECT_EQ(settings.padMenuCombo, 0u);
    stepPad(0xFFFF);
    EXPECT_FALSE(part::menu::record.menuOpen);
    openMenu();
    ASSERT_TRUE(part::menu::record.menuOpen);
    stepPad(pad::dpadDown | pad::a); // the Flash button; nothing for the menu
    EXPECT_EQ(part::menu::record.menuSelection, 0);
    EXPECT_TRUE(part::flash_run::record.flashModeEnabled);
    stepPad(pad::b);
    EXPECT_TRUE(part::menu::record.menuOpen);
    for (int frame = 0; frame < 3; ++frame) {
        host.runFrames(1);
        EXPECT_THAT(host.frame().callsOf("DISABLE_CONTROL_ACTION"), IsEmpty());
    }
}

TEST_F(PadMenuTest, AComboOfBitsNoButtonHasNeverCompletes) {
    startWithPad("[Pad Menu]\nOpen Combo=1024\n");
    stepPad(0xFFFF);
    stepPad(0);
    stepPad(0xFFFF);
    EXPECT_FALSE(part::menu::record.menuOpen);
}

TEST_F(PadMenuTest, AFirstStartSavesTheComboAfterTheOtherKeysInItsOwnSection) {
    start();
    const std::string file = readSettingsFile();
    EXPECT_THAT(file,
                ::testing::HasSubstr("[Saved]\r\nTimescale=100\r\n[Pad Menu]\r\nOpen Combo=0\r\n"))
        << file;
}

} // namespace
} // namespace kv::test
