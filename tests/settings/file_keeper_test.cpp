// The settings file kept off the game's frame: a change reaches the disc through the keeper (held
// here until the test lets it run, or a real thread), the newest text wins, an unload writes what
// still waits, an edit read while a change of the plug-in's own was handed over gives way to it,
// and a file removed by hand is rewritten with only what changes next, as the Windows functions
// would leave it.
#include "plugin_fixture.h"

#include "backend/portable/file_observer.h"
#include "backend/portable/threads.h"
#include "settings/file_keeper.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace kv::test {
namespace {

constexpr std::uint32_t keyPlus = 107;  // slow down: saves "Timescale"
constexpr std::uint32_t keyMinus = 109; // faster: saves "Timescale"

class SettingsKeeperTest : public PluginTest {
  protected:
    SettingsKeeperTest() {
        platform::fileReplaceObserver = [this](const std::string&, const std::string& bytes) {
            replaced.push_back(bytes);
        };
        platform::fileReadObserver = [this](const std::string&) { ++reads; };
    }
    ~SettingsKeeperTest() override {
        platform::joinThreads();
        platform::setThreadStarts(platform::ThreadStarts::never);
        platform::fileReplaceObserver = nullptr;
        platform::fileReadObserver = nullptr;
    }

    void tap(std::uint32_t key) {
        press(key);
        host.runFrames(1);
        release(key);
        host.runFrames(10); // past the key cooldown
    }
    // Writes the file as an editor would, dated clearly after the plug-in's last write.
    void editSettingsFile(const std::string& text) {
        writeSettingsFile(text);
        std::filesystem::last_write_time(settingsFile(),
                                         std::filesystem::file_time_type::clock::now() +
                                             std::chrono::seconds(10));
    }

    std::vector<std::string> replaced;
    int reads = 0;
};

TEST_F(SettingsKeeperTest, ChangesWaitForTheKeeperAndOnlyTheNewestTextIsWritten) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("[Saved]\nTimescale=100\n");
    EXPECT_TRUE(replaced.empty()) << "the start-up's save waits for the keeper";
    EXPECT_EQ(platform::runHeldThreads(), 1u);
    ASSERT_EQ(replaced.size(), 1u);
    host.runFrames(10);
    replaced.clear();

    tap(keyPlus);  // 95
    tap(keyPlus);  // 90
    tap(keyMinus); // 95 again
    tap(keyPlus);  // 90
    EXPECT_EQ(settings.timescale, 90);
    EXPECT_TRUE(replaced.empty()) << "the frames never wrote";
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("[Saved]\nTimescale=100\n"));

    platform::runHeldThreads();
    ASSERT_EQ(replaced.size(), 1u) << "four changes, one write of the newest text";
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("[Saved]\nTimescale=90\n"));
}

TEST_F(SettingsKeeperTest, AnUnloadWritesTheTextThatStillWaits) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("; my notes\n[Saved]\nTimescale=100\n");
    platform::runHeldThreads();
    host.runFrames(10);
    tap(keyPlus);
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("Timescale=100"));
    host.unload();
    EXPECT_THAT(
        readSettingsFile(),
        ::testing::StartsWith("[Startup]\nFirst Start=0\n; my notes\n[Saved]\nTimescale=95\n"));
    EXPECT_EQ(platform::runHeldThreads(), 1u) << "the keeper found nothing left to write";
    EXPECT_EQ(replaced.size(), 2u);
}

// A restart begins the count of written texts afresh: what the earlier load wrote does not pass
// for the new load's change.
TEST_F(SettingsKeeperTest, AnUnloadAfterARestartWritesTheTextThatStillWaits) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("[Saved]\nTimescale=100\n");
    platform::runHeldThreads();
    host.runFrames(10);
    tap(keyPlus);
    platform::runHeldThreads();
    ASSERT_THAT(readSettingsFile(), ::testing::HasSubstr("[Saved]\nTimescale=95\n"));

    restart();
    platform::runHeldThreads();
    host.runFrames(10);
    tap(keyPlus);
    host.unload();
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("[Saved]\nTimescale=90\n"));
}

TEST_F(SettingsKeeperTest, AStartUpWhoseFileHoldsEverySettingAlreadyWritesNothing) {
    startWith();
    host.runFrames(10);
    const std::string saved = readSettingsFile();
    replaced.clear();
    restart();
    host.runFrames(10);
    EXPECT_THAT(replaced, ::testing::IsEmpty());
    EXPECT_EQ(readSettingsFile(), saved);
}

TEST_F(SettingsKeeperTest, AnEditReadWhileAChangeWasHandedOverGivesWayToTheChange) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("[Options]\nSlowmo Step=7\n[Saved]\nTimescale=100\n");
    platform::runHeldThreads();
    host.runFrames(10);

    editSettingsFile("[Options]\nSlowmo Step=9\n[Saved]\nTimescale=100\n");
    host.runFrames(70); // a second: the next poll is due; the first tick starts a keeper again
    reads = 0;
    platform::runHeldThreads(); // it finds the edit and reads it
    EXPECT_EQ(reads, 1);
    tap(keyPlus); // a change of the plug-in's own, handed over before the frame took the edit
    EXPECT_EQ(settings.slowmoStep, 7) << "the edit was put aside";
    platform::runHeldThreads();
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("Slowmo Step=7\n"));
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("Timescale=93\n"));

    // Without a change in between, the edit is taken.
    editSettingsFile("[Options]\nSlowmo Step=9\n[Saved]\nTimescale=93\n");
    host.runFrames(70);
    platform::runHeldThreads();
    host.runFrames(1);
    EXPECT_EQ(settings.slowmoStep, 9);
}

// The keeper looks every 10 ms and ends once a quarter of a second passed with nothing to do
// since its last write or tick.
TEST_F(SettingsKeeperTest, AKeeperEndsAQuarterOfASecondAfterItsLastWork) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("[Saved]\nTimescale=100\n");
    ASSERT_EQ(platform::runHeldThreads(), 1u);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(platform::heldSleepMs(), 250u) << "after its write, 25 sleeps of 10 ms";
}

// What the frame brings while the keeper takes its last sleep keeps that keeper going: the frame
// saw it running and started none, so bytes handed over then are written by it, and a tick gives
// it another quarter of a second.
TEST_F(SettingsKeeperTest, BytesHandedOverDuringTheKeepersLastSleepAreWrittenByThatKeeper) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("[Saved]\nTimescale=100\n");
    platform::setHeldSleepAction([](std::uint64_t sleptMs) {
        if (sleptMs == 250) {
            writeFileSoon("[Saved]\r\nTimescale=90\r\n");
        }
    });
    ASSERT_EQ(platform::runHeldThreads(), 1u);
    ASSERT_EQ(replaced.size(), 2u) << "the start-up's text, then the bytes of the last sleep";
    EXPECT_EQ(replaced.back(), "[Saved]\r\nTimescale=90\r\n");
    EXPECT_EQ(platform::heldSleepMs(), 500u) << "a quarter of a second more after that write";
    EXPECT_EQ(platform::runHeldThreads(), 0u) << "no second keeper was started";
}

TEST_F(SettingsKeeperTest, ATickDuringTheKeepersLastSleepKeepsItGoing) {
    platform::setThreadStarts(platform::ThreadStarts::held);
    startWith("[Saved]\nTimescale=100\n");
    platform::setHeldSleepAction([this](std::uint64_t sleptMs) {
        if (sleptMs == 250) {
            host.runFrames(1);
        }
    });
    ASSERT_EQ(platform::runHeldThreads(), 1u);
    EXPECT_EQ(platform::heldSleepMs(), 500u) << "a quarter of a second after the tick";
    EXPECT_EQ(platform::runHeldThreads(), 0u) << "no second keeper was started";
}

// Where the start-up could not start a keeper the frame writes in line; a later start-up in the
// same load (the host starting the script again) tries again, and a keeper that starts then
// takes the writes over.
TEST_F(SettingsKeeperTest, AKeeperThatCouldNotStartIsTriedAgainAtTheNextStartUp) {
    startWith("[Saved]\nTimescale=100\n"); // no thread can start: in line
    ASSERT_EQ(replaced.size(), 1u);
    platform::setThreadStarts(platform::ThreadStarts::held);
    startFileKeeper(*settingsPath());
    host.runFrames(10); // past the start-up's cooldown
    tap(keyPlus);
    EXPECT_EQ(replaced.size(), 1u) << "the change waits for the keeper";
    EXPECT_EQ(platform::runHeldThreads(), 1u);
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_THAT(replaced.back(), ::testing::HasSubstr("Timescale=95"));
}

// A change that leaves the text as it was writes nothing, also right after a change that did
// write.
TEST_F(SettingsKeeperTest, AChangeThatLeavesTheTextAsItWasWritesNothing) {
    startWith("[Options]\nVolume=40\n");
    replaced.clear();
    changeSetting(&Settings::volume, 70);
    EXPECT_EQ(replaced.size(), 1u);
    changeSetting(&Settings::volume, 70);
    rebindKey(&Settings::keyMenu, settings.keyMenu);
    EXPECT_EQ(replaced.size(), 1u);
}

TEST_F(SettingsKeeperTest, AFileRemovedByHandIsWrittenAgainWithOnlyTheNextChange) {
    startWith("; my notes\n[Options]\nVolume=40\n[Saved]\nTimescale=100\n");
    host.runFrames(10);
    std::filesystem::remove(settingsFile());
    host.runFrames(70); // a second: the file's absence is noticed
    tap(keyPlus);
    EXPECT_EQ(readSettingsFile(), "[Saved]\r\nTimescale=95\r\n");
    EXPECT_EQ(settings.volume, 40) << "the values in memory stay";
}

TEST_F(SettingsKeeperTest, ARealKeeperThreadWritesChangesAndReadsEditsAndEndsWhenTheTicksStop) {
    platform::setThreadStarts(platform::ThreadStarts::real);
    startWith("[Options]\nSlowmo Step=7\n[Saved]\nTimescale=100\n");
    host.runFrames(10);
    tap(keyPlus); // 93
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (readSettingsFile().find("Timescale=93") == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("[Saved]\nTimescale=93\n"));

    editSettingsFile("[Options]\nSlowmo Step=3\n[Saved]\nTimescale=93\n");
    while (settings.slowmoStep != 3 && std::chrono::steady_clock::now() < until) {
        host.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(settings.slowmoStep, 3);
    // No more ticks: the keeper ends by itself a quarter of a second later.
    platform::joinThreads();
}

} // namespace
} // namespace kv::test
