// The welcome notice and the multiple-controller warning at start-up.
#include "plugin_fixture.h"

#include "key_codes.h"

#include "app/notices.h"
#include "core/project_links.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::HasSubstr;

using NoticeLines = std::array<std::string, noticeLineCount>;
using MotorSpeeds = std::pair<std::uint16_t, std::uint16_t>;
// Left and right motor, both at the top of the 16-bit range.
const MotorSpeeds fullSpeed{65535, 65535};

// Rows not set here stay empty and are compared too, so the blank lines of the box are checked
// along with the text.
NoticeLines warningFor(int port) {
    NoticeLines lines;
    lines[0] = "Found multiple controllers!";
    lines[2] = "It seems that there is more than one controller connected.";
    lines[4] = "Kronavell will only use the controller connected to XInput port " +
               std::to_string(port) + ".";
    lines[6] = "Please make sure that you connected the correct controller to this port.";
    lines[9] = "The controller will rumble now!";
    lines[16] = "Press any key to dismiss this warning.";
    return lines;
}

// Rows 9 and 10 hold one sentence broken across the box, so a change in wording may move text from
// one to the other.
NoticeLines welcome() {
    NoticeLines lines;
    lines[0] = "Welcome to the Kronavell!";
    lines[1] = "If you see this message you have successfully installed the Kronavell.";
    lines[3] = std::string("First of all, read carefully through the instructions at ") +
               projectWebPage + ".";
    lines[4] = "If you run into any trouble running this mod, make sure that ";
    lines[5] = "1. You're using the latest version of the ScriptHookV plugin.";
    lines[6] = "2. There are no mods conflicting.";
    lines[7] = "3. You DON'T PANIC! (Also, bring a towel.)";
    lines[9] = "Get starting by opening the menu with 'O' (default). You can configure most "
               "parts of the";
    lines[10] = "mod there.";
    lines[12] =
        std::string("If you have any questions or bug reports feel free to contact me via ") +
        contactEmail;
    lines[13] = std::string("or on ") + projectHostingSite + ".";
    lines[16] = "Press any key to continue to the action...";
    return lines;
}

// Both helpers prepare what start-up looks at, so the tests call them before start().
class NoticesTest : public PluginTest {
  protected:
    void seenBefore() { writeSettingsFile("[Startup]\nFirst Start=0\n"); }
    void connect(std::initializer_list<int> ports) {
        for (int port : ports) {
            host.controllers[static_cast<std::size_t>(port)].connected = true;
        }
    }
};

// The restart reads the file just written, which shows that the saved flag, and not only the one
// in memory, keeps the welcome away.
TEST_F(NoticesTest, AFirstStartShowsTheWelcomeAndClearsFirstStartAtOnce) {
    start();
    EXPECT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines(), welcome());
    // Saved while the notice is still up: closing the game now does not bring it back.
    EXPECT_EQ(settings.firstStart, 0);
    EXPECT_THAT(readSettingsFile(), HasSubstr("[Startup]\r\nFirst Start=0\r\n"));
    restart();
    EXPECT_FALSE(noticeVisible());
}

TEST_F(NoticesTest, TheWelcomeRestartsTheSharedCooldownAndSavesEverySetting) {
    seenBefore();
    start();
    // These values are changed in memory only, after the file was read, so finding them in the
    // file later proves that the notice saves every setting and not just its own flag.
    part::settings::record.keyCooldown = 70;
    part::settings::record.volume = 33;
    // Moves the cooldown far from 70, so the 70 expected below can only come from
    // showWelcomeNotice.
    restartHotkeyCooldown(-500);
    // The settings file set this to 0; without putting it back to 1 the check for 0 below would
    // prove nothing.
    part::settings::record.firstStart = 1;
    showWelcomeNotice();
    EXPECT_EQ(hotkeyCooldown(), 70);
    EXPECT_EQ(settings.firstStart, 0);
    const std::string file = readSettingsFile();
    // The file seeded by seenBefore ends its lines with a bare \n and keeps them so, while a file
    // the plug-in creates itself has \r\n, as the first test expects.
    EXPECT_THAT(file, HasSubstr("First Start=0\n"));
    EXPECT_THAT(file, HasSubstr("Key Cooldown=70\n"));
    EXPECT_THAT(file, HasSubstr("Volume=33\n"));
}

TEST_F(NoticesTest, OneControllerOrNoneGivesNoWarningAndNoRumble) {
    // The pass without a controller has to come first, because a pad once connected stays
    // connected in the host.
    for (bool oneConnected : {false, true}) {
        seenBefore();
        if (oneConnected) {
            connect({2});
        }
        start();
        host.runFrames(3);
        EXPECT_FALSE(noticeVisible());
        for (const standin::Controller& pad : host.controllers) {
            // Writing 0 to the motors is allowed; only a speed other than 0 would be a rumble.
            for (const auto& [left, right] : pad.vibrationLog) {
                EXPECT_EQ(left, 0);
                EXPECT_EQ(right, 0);
            }
        }
        // Ends this round so that the next pass can start the plug-in afresh.
        host.unload();
    }
}

TEST_F(NoticesTest, TwoControllersOnPorts1And3NamePort1AndRumbleItFor100Ticks) {
    seenBefore();
    connect({1, 3});
    start();
    EXPECT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines(), warningFor(1));
    const standin::Controller& used = host.controllers[1];
    // An assertion that stops the test, since front() on an empty log is undefined.
    ASSERT_FALSE(used.vibrationLog.empty());
    EXPECT_EQ(used.vibrationLog.front(), fullSpeed);
    EXPECT_TRUE(host.controllers[3].vibrationLog.empty()) << "only the controller in use rumbles";
    // The first tick counted one of the 100; the motors stop in the hundredth.
    host.runFrames(98);
    // 1 tick from start() and 98 here make 99, so the motors must still be running; the single
    // frame below is the hundredth.
    EXPECT_EQ(used.leftMotor, 65535);
    EXPECT_EQ(used.rightMotor, 65535);
    host.runFrames(1);
    EXPECT_EQ(used.leftMotor, 0);
    EXPECT_EQ(used.rightMotor, 0);
}

TEST_F(NoticesTest, TheRumbleStartsEvenWhenTheWarningCannotBeShown) {
    connect({0, 2});
    start();
    ASSERT_EQ(noticeLines()[0], "Found multiple controllers!");
    // Raised again while a notice is up: the box keeps its lines, the controller still rumbles.
    dismissNotice();
    // showNotice fills the box only while none is visible, hence the dismissal just before.
    showNotice(welcome());
    // Lets the count fall below 100, so that reading 100 again later shows a new start and not the
    // old rumble.
    host.runFrames(3);
    ASSERT_LT(rumbleTicksLeft(), 100u) << "the first rumble is counting down";
    // Emptied so that whatever is logged next comes from showControllerWarning itself; no frame
    // runs in between.
    host.controllers[0].vibrationLog.clear();
    showControllerWarning();
    EXPECT_EQ(noticeLines(), welcome());
    EXPECT_EQ(rumbleTicksLeft(), 100u);
    ASSERT_EQ(host.controllers[0].vibrationLog.size(), 1u);
    EXPECT_EQ(host.controllers[0].vibrationLog[0], fullSpeed);
}

TEST_F(NoticesTest, AFirstStartWithTwoControllersKeepsTheWarningAndStillClearsFirstStart) {
    connect({0, 1});
    start();
    // A notice is filled only while none is visible: the warning came first and stays.
    EXPECT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines(), warningFor(0));
    // The flag is cleared although the welcome never got into the box, so it is not kept for the
    // next start.
    EXPECT_THAT(readSettingsFile(), HasSubstr("First Start=0\r\n"));
    EXPECT_EQ(host.controllers[0].leftMotor, 65535);
}

TEST_F(NoticesTest, ADismissedNoticeIsNotRaisedAgain) {
    start();
    host.runFrames(1);
    press(vk::a);
    host.runFrames(1);
    // 65 is the virtual-key code of A, the key pressed above.
    release(65);
    ASSERT_FALSE(noticeVisible());
    // No key is touched in these 30 frames, so a notice raised again by a later tick would still
    // be up at the end.
    host.runFrames(30);
    EXPECT_FALSE(noticeVisible());
}

TEST_F(NoticesTest, AControllerButtonDoesNotDismissANotice) {
    connect({0, 1});
    start();
    // Stays held through all ten frames, so a button read in any of them would have closed the
    // warning.
    host.controllers[0].buttons = 0x1000; // A
    host.runFrames(10);
    EXPECT_TRUE(noticeVisible());
}

} // namespace
} // namespace kv::test
