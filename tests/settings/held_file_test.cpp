// The settings file while another program holds it (a virus scanner, a cloud-sync client, an
// editor): a write that fails is tried again until it lands or a newer text replaces it, a read
// that fails is tried again and holds the player's changes back until it works, the player is told
// when a change has waited ten seconds, and the unload waits a tenth of a second at most.
#include "plugin_fixture.h"

#include "backend/portable/file_faults.h"
#include "backend/portable/file_observer.h"
#include "backend/portable/threads.h"
#include "hud/notice_box.h"
#include "settings/file_keeper.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace kv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::uint32_t keyPlus = 107; // slow down: saves "Timescale"
constexpr std::uint32_t keyB = 66;     // any key: dismisses a notice

void holdFile(const std::filesystem::path& file, platform::FileHold how) {
    platform::holdFile(file.string(), how);
}

class HeldFileTest : public PluginTest {
  protected:
    HeldFileTest() {
        platform::fileReplaceObserver = [this](const std::string&, const std::string& bytes) {
            written.push_back(bytes);
        };
        platform::fileReplaceRefusedObserver = [this](const std::string&, platform::FileWrite) {
            ++refused;
        };
    }
    ~HeldFileTest() override {
        platform::clearFileFaults();
        platform::joinThreads();
        platform::setThreadStarts(platform::ThreadStarts::never);
        platform::fileReplaceObserver = nullptr;
        platform::fileReplaceRefusedObserver = nullptr;
        platform::fileReadObserver = nullptr;
        platform::fileTimeObserver = nullptr;
        ::chmod(settingsFile().c_str(), 0644);
    }

    // Starts with a keeper thread that runs only when the test lets it (runHeldThreads), and lets
    // it write the start-up's save.
    void startHeld(const std::string& iniText) {
        platform::setThreadStarts(platform::ThreadStarts::held);
        startWith(iniText);
        platform::runHeldThreads();
        host.runFrames(10);
        written.clear();
    }
    void hold(platform::FileHold how) { holdFile(settingsFile(), how); }
    void tap(std::uint32_t key) {
        press(key);
        host.runFrames(1);
        release(key);
        host.runFrames(10); // past the key cooldown
    }
    // Frames with the keeper let run after every ten of them, as a thread of its own would.
    void play(int frames) {
        for (int done = 0; done < frames; done += 10) {
            host.runFrames(10);
            platform::runHeldThreads();
        }
    }
    // Writes the file as an editor would, dated clearly after the plug-in's last write.
    void editSettingsFile(const std::string& text) {
        writeSettingsFile(text);
        std::filesystem::last_write_time(settingsFile(),
                                         std::filesystem::file_time_type::clock::now() +
                                             std::chrono::seconds(10));
    }

    std::vector<std::string> written;
    int refused = 0;
};

// Held by a keeper thread or done by the frame itself where no thread starts: the same outcome.
struct ModeCase {
    const char* name;
    platform::ThreadStarts starts;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class HeldFileModeTest : public HeldFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(HeldFileModeTest, AChangeMadeWhileTheFileIsHeldReachesItOnceTheFileIsFree) {
    platform::setThreadStarts(GetParam().starts);
    startWith("; my notes\n[Saved]\nTimescale=100\n");
    platform::runHeldThreads();
    host.runFrames(10);
    written.clear();

    hold(platform::FileHold::writes);
    tap(keyPlus);
    play(190); // three seconds
    EXPECT_EQ(settings.timescale, 95);
    EXPECT_THAT(written, ::testing::IsEmpty());
    EXPECT_THAT(readSettingsFile(), HasSubstr("[Saved]\nTimescale=100\n"));
    EXPECT_GT(refused, 1) << "tried again";

    hold(platform::FileHold::none);
    play(70); // a little over a second: the next try is due
    ASSERT_EQ(written.size(), 1u);
    EXPECT_THAT(readSettingsFile(), HasSubstr("; my notes\n[Saved]\nTimescale=95\n"));
}

INSTANTIATE_TEST_SUITE_P(Threads, HeldFileModeTest,
                         ::testing::Values(ModeCase{"KeeperThread", platform::ThreadStarts::held},
                                           ModeCase{"InLine", platform::ThreadStarts::never}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keeper looks every 10 ms: during the first second after a write failed it tries at every
// look, then once a second. Here a keeper run is a quarter of a second of looks while the game's
// clock stands still.
TEST_F(HeldFileTest, AFailedWriteIsTriedAtEveryLookForASecondThenOnceASecond) {
    startHeld("[Saved]\nTimescale=100\n");
    hold(platform::FileHold::writes);
    tap(keyPlus);
    struct Step {
        int framesBefore; // 16 ms each
        int tries;
    };
    const Step steps[] = {
        {0, 25},  // the first quarter of a second: every look
        {10, 25}, // still within the first second
        {70, 1},  // past it: once
        {30, 0},  // half a second later: not yet
        {35, 1},  // a second after the last try
    };
    for (const Step& step : steps) {
        host.runFrames(step.framesBefore);
        refused = 0;
        platform::runHeldThreads();
        EXPECT_EQ(refused, step.tries) << "after " << step.framesBefore << " more frames";
    }
    EXPECT_THAT(written, ::testing::IsEmpty());
}

TEST_F(HeldFileTest, ANewerTextTakesThePlaceOfOneThatWaits) {
    startHeld("[Saved]\nTimescale=100\n");
    hold(platform::FileHold::writes);
    tap(keyPlus); // 95
    play(100);
    tap(keyPlus); // 90
    play(30);
    hold(platform::FileHold::none);
    play(70);
    ASSERT_EQ(written.size(), 1u) << "only the newest text is written";
    EXPECT_THAT(written[0], HasSubstr("Timescale=90\n"));
}

// Only a written text counts as written: the unload writes what a held file kept out.
TEST_F(HeldFileTest, AnUnloadWritesAChangeThatTheHeldFileKeptOut) {
    startHeld("[Saved]\nTimescale=100\n");
    hold(platform::FileHold::writes);
    tap(keyPlus);
    play(100);
    ASSERT_THAT(written, ::testing::IsEmpty());
    hold(platform::FileHold::none);
    host.unload();
    EXPECT_THAT(readSettingsFile(), HasSubstr("[Saved]\nTimescale=95\n"));
}

// A text the unload gave up on goes with the library: a fresh load starts from the file as it is
// and never writes the last game's text over it.
TEST_F(HeldFileTest, AFreshLoadKnowsNothingOfATextTheLastGameCouldNotWrite) {
    startHeld("[Saved]\nTimescale=100\n");
    hold(platform::FileHold::writes);
    tap(keyPlus);
    play(100); // the keeper tried and failed
    host.unload();
    hold(platform::FileHold::none);
    const std::string left = readSettingsFile();
    ASSERT_THAT(left, HasSubstr("[Saved]\nTimescale=100\n"));

    written.clear();
    start(); // the file holds every setting: the start-up writes nothing
    platform::runHeldThreads();
    play(100);
    EXPECT_EQ(settings.timescale, 100);
    EXPECT_THAT(written, ::testing::IsEmpty());
    EXPECT_EQ(readSettingsFile(), left);
}

// The unload's last write tries again every 10 ms for a tenth of a second in all, then gives up;
// a read-only file it tries once.
struct UnloadCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> refuse;
    int tries;
    std::uint64_t sleptMs;
};

void PrintTo(const UnloadCase& c, std::ostream* out) {
    *out << c.name;
}

class UnloadWaitTest : public HeldFileTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadWaitTest, TheUnloadWaitsATenthOfASecondAtMost) {
    startHeld("[Saved]\nTimescale=100\n");
    tap(keyPlus); // handed over; the keeper has not run
    GetParam().refuse(settingsFile());
    const std::uint64_t sleptBefore = platform::heldSleepMs();
    refused = 0;
    host.unload();
    EXPECT_EQ(refused, GetParam().tries);
    EXPECT_EQ(platform::heldSleepMs() - sleptBefore, GetParam().sleptMs);
    EXPECT_THAT(readSettingsFile(), HasSubstr("[Saved]\nTimescale=100\n"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadWaitTest,
                         ::testing::Values(UnloadCase{"HeldByAnotherProgram",
                                                      [](const std::filesystem::path& file) {
                                                          holdFile(file,
                                                                   platform::FileHold::writes);
                                                      },
                                                      11, 100},
                                           UnloadCase{"ReadOnly",
                                                      [](const std::filesystem::path& file) {
                                                          ::chmod(file.c_str(), 0444);
                                                      },
                                                      1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An edit that cannot be read is read again at the next poll; meanwhile every value stays and
// the player's changes wait. Once read, they are set on the edited text and written.
TEST_F(HeldFileTest, AnEditThatCannotBeReadIsReadLaterAndTheChangesMadeMeanwhileJoinIt) {
    startHeld("[Options]\nSlowmo Step=7\nVolume=40\n[Saved]\nTimescale=100\n");
    editSettingsFile("; edited\n[Options]\nSlowmo Step=9\nVolume=40\n[Saved]\nTimescale=100\n");
    hold(platform::FileHold::everything);
    play(70); // the poll finds the edit and cannot read it
    EXPECT_EQ(settings.slowmoStep, 7) << "the values stay";
    EXPECT_EQ(settings.volume, 40) << "and are not emptied";

    tap(keyPlus); // 93, while the file cannot be read
    play(130);
    EXPECT_EQ(settings.timescale, 93);
    EXPECT_THAT(written, ::testing::IsEmpty()) << "the edit is never written over";

    hold(platform::FileHold::none);
    play(70);
    EXPECT_EQ(settings.slowmoStep, 9) << "the edit is taken in";
    EXPECT_EQ(settings.timescale, 93) << "and the change kept";
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(readSettingsFile(),
              "; edited\n[Options]\nSlowmo Step=9\nVolume=40\n[Saved]\nTimescale=93\n");

    // Saving goes on.
    tap(keyPlus);
    play(10);
    EXPECT_THAT(readSettingsFile(), HasSubstr("Timescale=84\n")) << "93 less the edit's step";
}

// A file removed once it could not be read: the change that waited for it starts the new file.
TEST_F(HeldFileTest, AChangeHeldBackByAnUnreadableFileStartsTheFileWhenItIsRemoved) {
    startHeld("[Options]\nSlowmo Step=7\n[Saved]\nTimescale=100\n");
    editSettingsFile("[Options]\nSlowmo Step=9\n[Saved]\nTimescale=100\n");
    hold(platform::FileHold::everything);
    play(70);
    tap(keyPlus); // 93, while the file cannot be read
    play(70);
    hold(platform::FileHold::none);
    std::filesystem::remove(settingsFile());
    play(70);
    EXPECT_EQ(readSettingsFile(), "[Saved]\r\nTimescale=93\r\n");
    EXPECT_EQ(settings.slowmoStep, 7) << "the values in memory stay";
}

TEST_F(HeldFileTest, AFileThatCannotBeReadAtStartUpIsTakenInByTheFirstReadThatWorks) {
    writeSettingsFile("[Startup]\nFirst Start=0\n; mine\n[Options]\nVolume=40\n[Saved]\n"
                      "Timescale=100\n");
    hold(platform::FileHold::everything);
    platform::setThreadStarts(platform::ThreadStarts::held);
    start();
    platform::runHeldThreads();
    dismissNotice(); // the welcome: the file's "First Start" could not be read
    host.runFrames(10);
    EXPECT_EQ(settings.volume, 100) << "the built-in values meanwhile";
    tap(keyPlus);
    play(70);
    EXPECT_THAT(written, ::testing::IsEmpty());

    hold(platform::FileHold::none);
    play(70);
    EXPECT_EQ(settings.volume, 40);
    EXPECT_EQ(settings.timescale, 95);
    EXPECT_EQ(readSettingsFile(), "[Startup]\nFirst Start=0\n; mine\n[Options]\nVolume=40\n"
                                  "[Saved]\nTimescale=95\n");
}

// A change that waits ten seconds for the file is told of once a game start, with the file's
// path and the reason; a read-only file, the player's choice, is not.
struct WarningCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> refuse;
    const char* reason; // nothing: no warning
};

void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class UnsavedWarningTest : public HeldFileTest,
                           public ::testing::WithParamInterface<WarningCase> {};

TEST_P(UnsavedWarningTest, TellsWhyAChangeWaitedTenSeconds) {
    startWith("[Saved]\nTimescale=100\n");
    host.runFrames(10);
    GetParam().refuse(settingsFile());
    tap(keyPlus);
    int frames = 11;
    while (!noticeVisible() && frames < 1000) {
        host.runFrames(1);
        ++frames;
    }
    if (GetParam().reason == nullptr) {
        EXPECT_FALSE(noticeVisible());
        EXPECT_EQ(refused, 1) << "tried once, not in a loop";
        return;
    }
    ASSERT_TRUE(noticeVisible());
    EXPECT_EQ(frames, 626) << "10,000 ms at 16 ms a frame after the change";
    const NoticeLines& lines = noticeLines();
    EXPECT_EQ(lines[0], "Settings not saved!");
    EXPECT_EQ(lines[2], "Kronavell could not save your latest change to its settings file");
    EXPECT_EQ(lines[3], documents.string() + "\\Kronavell\\config\\slowmo.ini");
    EXPECT_EQ(lines[6], GetParam().reason);
    EXPECT_EQ(lines[16], "Press any key to dismiss this message.");
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UnsavedWarningTest,
    ::testing::Values(WarningCase{"HeldByAnotherProgram",
                                  [](const std::filesystem::path& file) {
                                      holdFile(file, platform::FileHold::writes);
                                  },
                                  "Another program holds the file."},
                      WarningCase{"UnreadableAndUnwritable",
                                  [](const std::filesystem::path& file) {
                                      holdFile(file, platform::FileHold::everything);
                                  },
                                  "Another program holds the file."},
                      WarningCase{"FolderGone",
                                  [](const std::filesystem::path& file) {
                                      std::filesystem::remove_all(file.parent_path());
                                  },
                                  "The folder cannot be written."},
                      WarningCase{"DiskFull",
                                  [](const std::filesystem::path&) {
                                      platform::failReplacements(platform::FileWrite::diskFull);
                                  },
                                  "The disk is full."},
                      WarningCase{
                          "ReadOnly",
                          [](const std::filesystem::path& file) { ::chmod(file.c_str(), 0444); },
                          nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// While an edit cannot be read, the player's changes wait in the game, not in the keeper: a change
// that waited ten seconds so is told of, and a file that merely cannot be read, with nothing
// changed, is not.
TEST_F(HeldFileTest, AChangeHeldBackByAnUnreadableEditIsToldOfAndNoChangeIsNot) {
    startHeld("[Options]\nSlowmo Step=7\n[Saved]\nTimescale=100\n");
    editSettingsFile("[Options]\nSlowmo Step=9\n[Saved]\nTimescale=100\n");
    hold(platform::FileHold::everything);
    play(1000); // 16 s unreadable, nothing changed
    EXPECT_FALSE(noticeVisible()) << "nothing waits to be saved";

    tap(keyPlus);
    play(600); // 9.8 s after the change
    EXPECT_FALSE(noticeVisible());
    play(20);
    ASSERT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines()[6], "Another program holds the file.");
    EXPECT_THAT(written, ::testing::IsEmpty());
}

TEST_F(HeldFileTest, TheWarningComesOnceAGameStartAndWaitsForAnotherNoticeToGo) {
    writeSettingsFile("[Startup]\nFirst Start=1\n[Saved]\nTimescale=100\n");
    start(); // the welcome is up
    host.runFrames(10);
    hold(platform::FileHold::writes);
    changeSetting(&Settings::volume, 70); // a key would dismiss the welcome
    host.runFrames(700);
    EXPECT_EQ(noticeLines()[0], "Welcome to the Kronavell!") << "the welcome stays";
    dismissNotice();
    host.runFrames(1);
    ASSERT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines()[0], "Settings not saved!");

    press(keyB);
    host.runFrames(1);
    release(keyB);
    ASSERT_FALSE(noticeVisible());
    tap(keyPlus);
    host.runFrames(1000);
    EXPECT_FALSE(noticeVisible()) << "once a game start";

    hold(platform::FileHold::none);
    restart();
    hold(platform::FileHold::writes);
    host.runFrames(10);
    tap(keyPlus);
    host.runFrames(700);
    EXPECT_TRUE(noticeVisible()) << "a new game start warns again";
}

// The frame may hand a change over at any moment of the keeper's look. However it falls, the
// values in memory and the file agree once the keeper is done: an edit read before the change was
// taken never overwrites it in memory while the change goes to the disc.
struct MomentCase {
    const char* name;
    void (*watch)(std::function<void()> atMoment);
};

void PrintTo(const MomentCase& c, std::ostream* out) {
    *out << c.name;
}

class HandOverMomentTest : public HeldFileTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(HandOverMomentTest, MemoryAndDiscAgree) {
    startHeld("[Options]\nSlowmo Step=7\nVolume=40\n[Saved]\nTimescale=100\n");
    editSettingsFile("[Options]\nSlowmo Step=9\nVolume=40\n[Saved]\nTimescale=100\n");
    host.runFrames(70); // a second: the next poll is due
    bool handedOver = false;
    GetParam().watch([&] {
        if (!handedOver) {
            handedOver = true;
            changeSetting(&Settings::volume, 70);
        }
    });
    platform::runHeldThreads();
    GetParam().watch(nullptr);
    ASSERT_TRUE(handedOver);
    play(140);
    const std::string file = readSettingsFile();
    EXPECT_THAT(file, HasSubstr("Slowmo Step=" + std::to_string(settings.slowmoStep) + "\n"));
    EXPECT_THAT(file, HasSubstr("Volume=" + std::to_string(settings.volume) + "\n"));
    EXPECT_EQ(settings.volume, 70);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HandOverMomentTest,
    ::testing::Values(MomentCase{"AtTheTimeQuestion",
                                 [](std::function<void()> at) {
                                     platform::fileTimeObserver =
                                         at ? [at](const std::string&) { at(); }
                                            : std::function<void(const std::string&)>();
                                 }},
                      MomentCase{"DuringTheRead",
                                 [](std::function<void()> at) {
                                     platform::fileReadObserver =
                                         at ? [at](const std::string&) { at(); }
                                            : std::function<void(const std::string&)>();
                                 }},
                      MomentCase{"AtTheSleepAfterTheRead",
                                 [](std::function<void()> at) {
                                     platform::setHeldSleepAction(
                                         at ? [at](std::uint64_t) { at(); }
                                            : std::function<void(std::uint64_t)>());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kv::test
