// Start-up against the settings file, the library entry and the main loop.
#include "plugin_fixture.h"

#include "app/script.h"

#include <gmock/gmock.h>

#include <fstream>
#include <limits>

namespace kv::test {
namespace {

using ::testing::HasSubstr;

// Compared byte for byte with the written file, so the order of sections and keys and the CRLF
// line ends count as much as the values.
const char* const freshSettingsFile = "[Keys]\r\n"
                                      "Slow Down=107\r\n"
                                      "Faster=109\r\n"
                                      "Toggle Slowmo=74\r\n"
                                      "Toggle Interface=116\r\n"
                                      "Menu=79\r\n"
                                      "Flash Mode=90\r\n"
                                      "[Startup]\r\n"
                                      "First Start=0\r\n"
                                      "[Options]\r\n"
                                      "Effect Intensity=100\r\n"
                                      "Slowmo Step=5\r\n"
                                      "Flash When Walking=0\r\n"
                                      "Key Cooldown=100\r\n"
                                      "Volume=100\r\n"
                                      "Particle FX=1\r\n"
                                      "Walk On Water=0\r\n"
                                      "Wall Running=0\r\n"
                                      "Camera Stearing=0\r\n"
                                      "[Controller]\r\n"
                                      "Slow Down=4\r\n"
                                      "Faster=8\r\n"
                                      "Toggle Slowmo=128\r\n"
                                      "Flash Mode=2\r\n"
                                      "[Menu]\r\n"
                                      "Up=104\r\n"
                                      "Down=98\r\n"
                                      "Left=100\r\n"
                                      "Right=102\r\n"
                                      "Enter=13\r\n"
                                      "[Debug]\r\n"
                                      "HUD=0\r\n"
                                      "[Saved]\r\n"
                                      "Timescale=100\r\n"
                                      "[Pad Menu]\r\n"
                                      "Open Combo=0\r\n"
                                      "[Slow Motion]\r\n"
                                      "Ease=0\r\n"
                                      "While Aiming=0\r\n"
                                      "[Language]\r\n"
                                      "Language=0\r\n";

using StartUpTest = PluginTest;

TEST_F(StartUpTest, FreshInstallCreatesFoldersAndAllKeysThenClearsFirstStart) {
    start();
    ASSERT_TRUE(settingsPath().has_value());
    // The path below the documents folder is expected with backslashes, whatever separators the
    // folder's own path uses.
    EXPECT_EQ(*settingsPath(), documents.string() + "\\Kronavell\\config\\slowmo.ini");
    // The welcome notice's own save has already cleared "First Start".
    EXPECT_EQ(readSettingsFile(), freshSettingsFile);
    EXPECT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines()[0], "Welcome to the Kronavell!");
    EXPECT_EQ(settings.firstStart, 0);
}

// Missing keys are filled in with their built-in values while the stored one wins. The file uses
// CRLF, and the added sections are expected to use it too.
TEST_F(StartUpTest, AFileHoldingOnlyTheTimescaleIsCompletedAroundIt) {
    writeSettingsFile("[Saved]\r\nTimescale=40\r\n");
    start();
    EXPECT_EQ(settings.timescale, 40);
    EXPECT_EQ(settings.keyToggle, 74u);
    EXPECT_EQ(settings.keyCooldown, 100);
    const std::string file = readSettingsFile();
    // A search with rfind from position 0 can match just at the start, so this checks that the
    // original text is still the file's opening.
    EXPECT_EQ(file.rfind("[Saved]\r\nTimescale=40\r\n", 0), 0u) << file;
    EXPECT_THAT(file, HasSubstr("[Keys]\r\nSlow Down=107\r\n"));
    EXPECT_THAT(file, HasSubstr("[Options]\r\nEffect Intensity=100\r\n"));
}

// Walk On Water=5 is a flag and becomes 1 in memory and in the file, while Particle FX=5 stays 5
// in both. The input has bare LF line ends, and the substrings ending in a digit and LF would not
// match if a save turned them into CRLF.
TEST_F(StartUpTest, FlagsAreNormalisedWhileIntegerOptionsAreKeptAsStored) {
    writeSettingsFile("[Options]\nWalk On Water=5\nParticle FX=5\nCamera Stearing=1\n"
                      "Camera Steering=0\n[Startup]\nFirst Start=0\n");
    start();
    EXPECT_EQ(settings.walkOnWater, 1);
    EXPECT_EQ(settings.particleFx, 5);
    EXPECT_EQ(settings.cameraSteering, 1) << "the key is spelled \"Camera Stearing\"";
    const std::string file = readSettingsFile();
    EXPECT_THAT(file, HasSubstr("Walk On Water=1\n"));
    EXPECT_THAT(file, HasSubstr("Particle FX=5\n"));
    EXPECT_THAT(file, HasSubstr("Camera Steering=0\n")) << "an unknown key is left alone";
    EXPECT_FALSE(noticeVisible()) << "no welcome once First Start is 0";
}

// Each value lies outside its sensible range: a key code above 255, the largest 32-bit step, a
// negative cooldown and a time scale above 100. Loading must pass them on as they are, so code
// that uses these settings cannot assume a range.
TEST_F(StartUpTest, HandEditedValuesLoadUnclamped) {
    writeSettingsFile("[Keys]\nToggle Slowmo=300\n[Options]\nSlowmo Step=2147483647\n"
                      "Key Cooldown=-20\n[Saved]\nTimescale=250\n");
    start();
    EXPECT_EQ(settings.keyToggle, 300u);
    EXPECT_EQ(settings.slowmoStep, 2147483647);
    EXPECT_EQ(settings.keyCooldown, -20);
    EXPECT_EQ(settings.timescale, 250);
    EXPECT_THAT(readSettingsFile(), HasSubstr("Key Cooldown=-20\n"));
}

// The folder is taken away before the start, since the start-up is what looks it up. With no path
// to read or write, the built-in time scale of 100 applies and nothing is created on disc.
TEST_F(StartUpTest, WithoutDocumentsFolderTheValuesLiveInMemory) {
    withoutDocumentsFolder();
    start();
    host.runFrames(5);
    EXPECT_FALSE(settingsPath().has_value());
    EXPECT_FALSE(std::filesystem::exists(documents / "Kronavell"));
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_EQ(host.frameCount(), 6) << "start-up goes on and the loop runs";
}

TEST_F(StartUpTest, AFailedWriteIsSilentAndTheOldFileStaysWhole) {
    writeSettingsFile("[Saved]\nTimescale=40\n; keep me\n");
    // The settings folder's place is taken by a file: nothing can be written below it.
    const std::string before = readSettingsFile();
    // The real folder is moved aside rather than deleted, so that its file can be compared at the
    // end. The stream in the next line is a temporary, closed before the start-up runs.
    std::filesystem::rename(documents / "Kronavell", documents / "moved");
    std::ofstream(documents / "Kronavell") << "not a folder";
    start();
    host.runFrames(3);
    // The stored 40 cannot be reached through the blocked path, so the built-in 100 is used. First
    // Start is still 0 in memory although no save could succeed.
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_EQ(settings.firstStart, 0);
    // The blocking file has to go first, because a folder cannot be renamed onto a regular file.
    std::filesystem::remove(documents / "Kronavell");
    std::filesystem::rename(documents / "moved", documents / "Kronavell");
    EXPECT_EQ(readSettingsFile(), before);
}

TEST_F(StartUpTest, ARestartReadsBackWhatThePreviousRunWrote) {
    writeSettingsFile("[Options]\nVolume=37\n[Startup]\nFirst Start=0\n");
    start();
    // 12 differs from the 37 in the first file and from the built-in 100, so neither a stale file
    // nor a default could pass for the saved value.
    part::settings::record.volume = 12;
    saveSettings();
    restart();
    EXPECT_EQ(settings.volume, 12);
}

TEST_F(StartUpTest, TheFirstFrameTimeSpansTheWholeStartUp) {
    writeSettingsFile("[Startup]\nFirst Start=0\n");
    // During the start-up (between the first and the second clock reading) every controller
    // read takes 3 ms; the start-up reads each of the four ports once.
    int clockReadings = 0;
    // The condition on the count opens the window at the first clock reading and closes it at the
    // second, so controller reads made by later ticks add no time. The hook must be in place
    // before the load to see the first reading.
    host.onPlatformCall = [&](const std::string& what) {
        if (what == "processClockMs") {
            ++clockReadings;
        } else if (what == "padGetState" && clockReadings == 1) {
            host.advanceClock(3);
        }
    };
    host.load();
    host.runFrames(1);
    // Four ports at 3 ms each make 12 ms, all of it charged to the first frame.
    EXPECT_EQ(part::frame_clock::record.frameTime, 12);
    host.runFrames(1);
    // The start-up time is charged once: the second frame measures just the host's normal step.
    EXPECT_EQ(part::frame_clock::record.frameTime, host.frameMs);
}

TEST_F(StartUpTest, CountdownsAndTheFrameTimeSurviveWeeksOfPlay) {
    writeSettingsFile("[Startup]\nFirst Start=0\n");
    start();
    // The shared cooldown has been falling for weeks and the process clock is about to wrap.
    restartHotkeyCooldown(std::numeric_limits<std::int32_t>::min() + 5);
    part::menu::record.menuNavCooldown = std::numeric_limits<std::int32_t>::min() + 5;
    host.processClockMs = std::numeric_limits<std::int32_t>::max() - 5;
    // The last reading is moved together with the clock, otherwise the jump itself would be
    // measured as one huge frame.
    part::frame_clock::record.lastTickClock = host.processClockMs;
    host.runFrames(2);
    // The difference has to hold across the wrap. With a 10 ms step, for example, the clock goes
    // from the maximum minus 5 to the minimum plus 4, which is still 10 apart modulo 2^32.
    EXPECT_EQ(part::frame_clock::record.frameTime, host.frameMs);
    EXPECT_EQ(hotkeyCooldown(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(part::menu::record.menuNavCooldown, std::numeric_limits<std::int32_t>::min());
}

// Script and keyboard handler are registered as a pair on load, and unloading must take back both,
// or the host would keep a pointer into a library that is gone.
TEST_F(StartUpTest, TheLibraryEntryRegistersAndUnregistersBoth) {
    host.load();
    EXPECT_TRUE(host.scriptRegistered());
    EXPECT_TRUE(host.keyboardHandlerRegistered());
    host.unload();
    EXPECT_FALSE(host.scriptRegistered());
    EXPECT_FALSE(host.keyboardHandlerRegistered());
}

// The parameter is the name of the one host export that is hidden for the case.
class MissingHostFunctionTest : public PluginTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingHostFunctionTest, RegistersNothingAndRunsNothing) {
    // The export is hidden before the load, as the library looks for the host's functions when it
    // is loaded. One missing name is enough to stop both registrations, even when the register
    // functions themselves are present.
    host.hideExport(GetParam());
    host.load();
    EXPECT_FALSE(host.scriptRegistered());
    EXPECT_FALSE(host.keyboardHandlerRegistered());
    host.runFrames(3);
    // Zero rather than the usual count, because without a registered script no tick can run.
    EXPECT_EQ(host.frameCount(), 0);
    host.unload(); // detach must not call through the missing function either
}

// Each name is a case of its own, so a failure tells which function was not checked. The names
// serve directly as test names because they hold just letters and digits, which GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(EachHostFunction, MissingHostFunctionTest,
                         ::testing::Values("scriptRegister", "scriptUnregister",
                                           "keyboardHandlerRegister", "keyboardHandlerUnregister",
                                           "scriptWait", "nativeInit", "nativePush64",
                                           "nativeCall"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace kv::test
