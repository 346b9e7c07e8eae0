// The portable back end's files where a disc, an environment or a hand-edited file is unkind: a
// write that fails part way, a documents folder given with a trailing slash, a UTF-16 file with a
// lone surrogate in it.
#include "case_names.h"
#include "plugin_fixture.h"

#include "platform/platform.h"
#include "settings/ini_text.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <ostream>
#include <sys/resource.h>

namespace kv::test {
namespace {

using PortableFilesTest = PluginTest;

// Holds the size a file of this process may grow to, with SIGXFSZ ignored, so a write past it
// fails with EFBIG part way; both are restored when it ends.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
};

TEST_F(PortableFilesTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    std::string old = "[Startup]\nFirst Start=0\n[Options]\nVolume=40\n[Keys]\n";
    for (int i = 0; i < 40; ++i) {
        old += "Key" + std::to_string(i) + "=" + std::to_string(100 + i) + "\n";
    }
    writeSettingsFile(old);
    {
        const FileSizeLimit limit(old.size() / 2);
        EXPECT_EQ(platform::replaceFile(settingsFile().string(), old + "Volume=70\n").outcome,
                  platform::FileWrite::failed);
    }
    EXPECT_EQ(readSettingsFile(), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settingsFile().parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";

    EXPECT_EQ(platform::replaceFile(settingsFile().string(), old + "Volume=70\n").outcome,
              platform::FileWrite::written);
    EXPECT_EQ(readSettingsFile(), old + "Volume=70\n") << "without the limit";
}

class TrailingSlashTest : public PluginTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrailingSlashTest, TheDocumentsFolderIsTheFolderWithoutIt) {
    ::setenv("XDG_DOCUMENTS_DIR", (documents.string() + GetParam()).c_str(), 1);
    EXPECT_EQ(platform::documentsFolder(), documents.string());
    start();
    ASSERT_TRUE(settingsPath().has_value());
    EXPECT_EQ(*settingsPath(), documents.string() + "\\Kronavell\\config\\slowmo.ini");
    EXPECT_TRUE(std::filesystem::exists(settingsFile())) << "the start-up saved every setting";
}

INSTANTIATE_TEST_SUITE_P(Slashes, TrailingSlashTest, ::testing::Values("/", "//"),
                         [](const auto& info) {
                             return std::to_string(std::string(info.param).size()) + "Slashes";
                         });

// UTF-16LE bytes with a byte-order mark: ASCII text, with 0xD800 alone in place of each '#'.
std::string utf16WithLoneSurrogate(std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char c : text) {
        if (c == '#') {
            bytes += std::string("\x00\xD8", 2);
        } else {
            bytes += c;
            bytes += '\0';
        }
    }
    return bytes;
}

TEST(LoneSurrogateTest, IsAReplacementCharacterThatNoKeyNameMatches) {
    const std::string file = utf16WithLoneSurrogate("[Options]\r\nVol#ume=40\r\n");
    EXPECT_EQ(ini::readInt(file, "Options", "Volume", 100), 100u);
    EXPECT_EQ(ini::readInt(file, "Options", "Vol\xEF\xBF\xBDume", 100), 40u) << "U+FFFD in UTF-8";
}

TEST(LoneSurrogateTest, SurvivesASaveAsAReplacementCharacter) {
    const std::string before = utf16WithLoneSurrogate("[Options]\r\nVol#ume=40\r\n");
    const std::string after = ini::setValue(before, "Options", "Speed", "5");
    std::string expected = "\xFF\xFE";
    for (char c : std::string_view("[Options]\r\nVol#ume=40\r\nSpeed=5\r\n")) {
        if (c == '#') {
            expected += "\xFD\xFF"; // U+FFFD
        } else {
            expected += c;
            expected += '\0';
        }
    }
    EXPECT_EQ(after, expected);
}

} // namespace
} // namespace kv::test
