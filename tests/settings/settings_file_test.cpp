// The settings file as the player may have left it: read-only, unreadable, or with a temporary
// file beside it from a crash; and the order in which its keys are read.
#include "plugin_fixture.h"

#include "backend/portable/file_observer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace kv::test {
namespace {

using SettingsFileTest = PluginTest;

// The volume of 40 differs from the built-in 100, so a test can tell whether the file was taken
// in. The text holds few keys, so a full save would visibly change it.
constexpr const char* editedFile = "[Startup]\nFirst Start=0\n[Options]\nVolume=40\n";

// A file the plug-in may not write or may not read stays exactly as it is, as on Windows.
struct ProtectedFileCase {
    const char* name;
    // Permission bits as chmod takes them. They hold back an ordinary user; a process running as
    // root passes over them, and these cases need them to bite.
    mode_t mode;
};

void PrintTo(const ProtectedFileCase& c, std::ostream* out) {
    *out << c.name;
}

class ProtectedSettingsFileTest : public PluginTest,
                                  public ::testing::WithParamInterface<ProtectedFileCase> {};

// On POSIX, renaming a temporary over a file needs write permission on the folder, not on the
// file. The mode alone would thus not stop a replacement, and the writer has to respect it by
// itself.
TEST_P(ProtectedSettingsFileTest, IsLeftAlone) {
    writeSettingsFile(editedFile);
    // The mode is set after the text is written and before the plug-in starts, so that both the
    // start-up save and the later change meet the protected file.
    ASSERT_EQ(::chmod(settingsFile().c_str(), GetParam().mode), 0);
    start(); // the start-up saves every setting
    changeSetting(&Settings::volume, 70);
    // Two of the modes also shut out the test itself, so reading must be allowed again before the
    // comparison.
    ASSERT_EQ(::chmod(settingsFile().c_str(), 0644), 0);
    EXPECT_EQ(readSettingsFile(), editedFile);
    // A default-constructed iterator is the end, so the distance is the number of entries in the
    // folder: the settings file and nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settingsFile().parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

// 0444 allows reading, 0200 lets the owner write but not read, and 0000 allows neither. The names
// become part of the test names, where GoogleTest accepts no blanks.
INSTANTIATE_TEST_SUITE_P(Modes, ProtectedSettingsFileTest,
                         ::testing::Values(ProtectedFileCase{"ReadOnly", 0444},
                                           ProtectedFileCase{"Unreadable", 0200},
                                           ProtectedFileCase{"NoPermissionAtAll", 0000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Had the file been read, the volume would be 40.
TEST_F(SettingsFileTest, AnUnreadableFileGivesTheBuiltInValues) {
    writeSettingsFile(editedFile);
    ASSERT_EQ(::chmod(settingsFile().c_str(), 0200), 0);
    start();
    EXPECT_EQ(settings.volume, 100);
}

// What a crash may have left beside the file does not stop the next write.
struct LeftoverCase {
    const char* name;
    // Receives the path of the temporary and creates there whatever the case is about.
    std::function<void(const std::filesystem::path&)> leave;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftoverTemporaryTest : public PluginTest,
                              public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverTemporaryTest, TheNextWriteStillLands) {
    writeSettingsFile(editedFile);
    // The suffix goes after the full file name and does not replace the extension. It must match
    // the name the writer uses, or the leftover would not be in its way.
    const std::filesystem::path leftover = settingsFile().string() + ".tmp";
    GetParam().leave(leftover);
    start();
    changeSetting(&Settings::volume, 70);
    // A substring is enough because the start-up save has added other keys. The line break in it
    // rules out a longer number such as 700.
    EXPECT_THAT(readSettingsFile(), ::testing::HasSubstr("Volume=70\n"));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverTemporaryTest,
                         ::testing::Values(LeftoverCase{"HalfWrittenFile",
                                                        [](const std::filesystem::path& path) {
                                                            // The stream is a temporary object, so it is flushed
                                                            // and closed at the end of this statement, before
                                                            // the plug-in starts.
                                                            std::ofstream(path, std::ios::binary)
                                                                << "[Options]\nVol";
                                                        }},
                                           LeftoverCase{"AFolderOfItsName",
                                                        [](const std::filesystem::path& path) {
                                                            // The inner folder makes the outer one non-empty, so
                                                            // a plain remove of a single entry fails on it.
                                                            std::filesystem::create_directories(
                                                                path / "inner");
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, StartUpReadsTheFileOnceAndReplacesItOnceWithTheSaveOrder) {
    std::vector<std::string> reads;
    std::vector<std::string> replaced;
    // The observers are global and hold references to this test's local vectors, so they must be
    // cleared before the test returns.
    platform::fileReadObserver = [&](const std::string& path) { reads.push_back(path); };
    platform::fileReplaceObserver = [&](const std::string&, const std::string& bytes) {
        replaced.push_back(bytes);
    };
    startWith("[Options]\nVolume=30\n");
    platform::fileReadObserver = nullptr;
    platform::fileReplaceObserver = nullptr;
    EXPECT_EQ(reads.size(), 1u);
    // This has to be an ASSERT, since the checks below index replaced[0].
    ASSERT_EQ(replaced.size(), 1u) << "the full save is one replacement, not 28 writes";
    // The 30 from the file is in the saved text, which shows that reading came before saving.
    EXPECT_THAT(replaced[0], ::testing::HasSubstr("Volume=30\n"));
    // Three neighbouring lines in one substring check the order of the keys as well as their
    // presence.
    EXPECT_THAT(replaced[0],
                ::testing::HasSubstr("Walk On Water=0\nWall Running=0\nCamera Stearing=0\n"));
    EXPECT_EQ(readSettingsFile(), replaced[0]);
}

} // namespace
} // namespace kv::test
