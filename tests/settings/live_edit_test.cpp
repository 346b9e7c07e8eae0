// A settings file edited while the game runs: asked about once a second, read again as at
// start-up when somebody else changed it, never written back; the plug-in's own writes never
// cause a read.
#include "plugin_fixture.h"

#include "backend/portable/file_observer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

namespace kv::test {
namespace {

constexpr std::uint32_t keyJ = 74;
constexpr std::uint32_t keyPlus = 107; // slow down

class SettingsReloadTest : public PluginTest {
  protected:
    SettingsReloadTest() {
        platform::fileReadObserver = [this](const std::string&) { ++reads; };
    }
    ~SettingsReloadTest() override { platform::fileReadObserver = nullptr; }

    // Writes the file as an editor would, its time set clearly apart from the plug-in's last
    // write (a file system may keep times coarser than the test runs).
    void editSettingsFile(const std::string& text) {
        writeSettingsFile(text);
        edits += 10;
        std::filesystem::last_write_time(settingsFile(),
                                         std::filesystem::file_time_type::clock::now() +
                                             std::chrono::seconds(edits));
    }
    // Frames run until `done` holds, at most `limit`.
    int framesUntil(const std::function<bool()>& done, int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            host.runFrames(1);
            if (done()) {
                return frames;
            }
        }
        return limit + 1;
    }

    int reads = 0;
    int edits = 0;
};

TEST_F(SettingsReloadTest, AnEditActsWithinASecondAndIsNotWrittenBack) {
    startWith("[Options]\nSlowmo Step=7\n");
    host.runFrames(5);
    const std::string edited = "[Options]\nSlowmo Step=9\nVolume=40\n[Keys]\nToggle Slowmo=75\n"
                               "[Debug]\nHUD=1\n[Pad Menu]\nOpen Combo=768\n"
                               "[Slow Motion]\nEase=250\nWhile Aiming=1\n";
    editSettingsFile(edited);
    reads = 0;
    EXPECT_LE(framesUntil([] { return settings.slowmoStep == 9; }, 80), 63)
        << "1000 ms at 16 ms a frame";
    EXPECT_EQ(reads, 1) << "the whole file, once";
    EXPECT_EQ(settings.volume, 40);
    EXPECT_EQ(settings.keyToggle, 75u);
    EXPECT_EQ(settings.debugHud, 1);
    EXPECT_EQ(settings.padMenuCombo, 768u);
    EXPECT_EQ(settings.slowmoEase, 250);
    EXPECT_EQ(settings.slowmoWhileAiming, 1);
    EXPECT_EQ(settings.keyCooldown, 100) << "a missing key keeps its value";
    EXPECT_EQ(settings.firstStart, 0);
    host.runFrames(200);
    EXPECT_EQ(readSettingsFile(), edited) << "nothing is written back";
    EXPECT_EQ(reads, 1) << "read once per change";

    // The new toggle key acts from then on; the old one does not.
    press(keyJ);
    host.runFrames(2);
    release(keyJ);
    EXPECT_FALSE(part::timescale::record.slowmoEnabled);
    press(75);
    host.runFrames(1);
    release(75);
    EXPECT_TRUE(part::timescale::record.slowmoEnabled);
}

TEST_F(SettingsReloadTest, ThePlugInsOwnWritesNeverCauseARead) {
    startWith();
    host.runFrames(10); // the start-up's key cooldown
    reads = 0;
    for (int step = 0; step < 5; ++step) {
        press(keyPlus); // each step saves "Timescale" at once
        host.runFrames(1);
        release(keyPlus);
        host.runFrames(70);
    }
    EXPECT_EQ(settings.timescale, 75);
    EXPECT_EQ(reads, 0);
}

TEST_F(SettingsReloadTest, AFileThatVanishesIsNotReadAndOneThatComesBackIs) {
    startWith("[Options]\nSlowmo Step=7\n");
    reads = 0;
    std::filesystem::remove(settingsFile());
    host.runFrames(130);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(settings.slowmoStep, 7);
    editSettingsFile("[Options]\nSlowmo Step=3\n");
    EXPECT_LE(framesUntil([] { return settings.slowmoStep == 3; }, 80), 63);
}

// After an edit is taken in, the plug-in's next change goes into the edited text.
TEST_F(SettingsReloadTest, TheNextChangeAfterAnEditIsWrittenIntoTheEditedFile) {
    startWith("[Options]\nSlowmo Step=7\n");
    editSettingsFile("[Options]\nSlowmo Step=5\nVolume=40\n");
    ASSERT_LE(framesUntil([] { return settings.volume == 40; }, 80), 63);
    changeSetting(&Settings::volume, 70);
    host.runFrames(1);
    EXPECT_EQ(readSettingsFile(), "[Options]\nSlowmo Step=5\nVolume=70\n");
}

TEST_F(SettingsReloadTest, TheFileIsAskedAboutOnceASecond) {
    startWith();
    int queries = 0;
    platform::fileTimeObserver = [&](const std::string&) { ++queries; };
    host.runFrames(250); // ticks from 16 to 4000 ms
    platform::fileTimeObserver = nullptr;
    EXPECT_EQ(queries, 3); // at 1008, 2016 and 3024 ms
}

} // namespace
} // namespace kv::test
