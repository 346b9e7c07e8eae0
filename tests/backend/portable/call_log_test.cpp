// The opt-in call log. It reads KRONAVELL_CALL_LOG once per process, so each case runs a probe
// (the test below that makes a few calls) in a child process of this test binary with the
// variable set or not, and reads the folder afterwards.
#include "platform/platform.h"
#include "standin/host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kv::test {
namespace {

constexpr const char* probeFolderVariable = "KRONAVELL_CALL_LOG_PROBE";

// Two natives (a text argument and number words) around two platform calls, one of whose paths
// lies in the documents folder.
TEST(CallLogProbe, MakesNativeAndPlatformCalls) {
    const char* folder = std::getenv(probeFolderVariable);
    if (folder == nullptr) {
        GTEST_SKIP() << "run by CallLogTest in a child process";
    }
    ::setenv("XDG_DOCUMENTS_DIR", folder, 1);
    standin::Host host;
    const std::optional<std::string> documents = platform::documentsFolder();
    ASSERT_TRUE(documents);
    static const char asset[] = "core";
    host.nativeInit(0x8702416E512EC454ULL); // HAS_NAMED_PTFX_ASSET_LOADED
    host.nativePush64(reinterpret_cast<std::uintptr_t>(asset));
    host.nativeCall();
    platform::createDirectory(*documents + "/Kronavell");
    host.nativeInit(0xFE99B66D079CF6BCULL); // DISABLE_CONTROL_ACTION
    host.nativePush64(2);
    host.nativePush64(0xABCDEF);
    host.nativePush64(1);
    host.nativeCall();
}

// A fresh empty folder, removed at the end of the test.
class CallLogTest : public ::testing::Test {
  protected:
    CallLogTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kronavell-call-log-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder = pattern;
        std::filesystem::create_directory(folder / "log");
        std::filesystem::create_directory(folder / "documents");
    }
    ~CallLogTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs the probe with the given assignment of the log's variable ("" leaves it unset) and
    // returns its exit status.
    int runProbe(const std::string& logVariable) const {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string command =
            "cd '" + folder.string() + "' && env -u KRONAVELL_CALL_LOG " + logVariable + " " +
            probeFolderVariable + "='" + (folder / "documents").string() + "' '" + self +
            "' --gtest_filter=CallLogProbe.MakesNativeAndPlatformCalls > /dev/null 2>&1";
        return std::system(command.c_str());
    }

    // Every file under the folder, by its path inside it.
    std::vector<std::string> files() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_directory()) {
                found.push_back(std::filesystem::relative(entry.path(), folder).string());
            }
        }
        return found;
    }

    std::filesystem::path folder;
};

// The probe's file, named after its command line without the program's folder.
const std::string probeLogName =
    "kronavell_tests_--gtest_filter=CallLogProbe.MakesNativeAndPlatformCalls.log";

TEST_F(CallLogTest, OnItRecordsEachCallWithItsWordsAndTextsInOrder) {
    ASSERT_EQ(runProbe("KRONAVELL_CALL_LOG='" + (folder / "log").string() + "'"), 0);
    ASSERT_EQ(files(), std::vector<std::string>{"log/" + probeLogName});
    std::ifstream in(folder / "log" / probeLogName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "P documentsFolder\n"
                          "N 8702416E512EC454 HAS_NAMED_PTFX_ASSET_LOADED s\"core\"\n"
                          "P createDirectory \"<documents>/Kronavell\"\n"
                          "N FE99B66D079CF6BC DISABLE_CONTROL_ACTION 0000000000000002 "
                          "0000000000ABCDEF 0000000000000001\n");
}

TEST_F(CallLogTest, AnotherRunAppendsToTheSameFile) {
    const std::string on = "KRONAVELL_CALL_LOG='" + (folder / "log").string() + "'";
    ASSERT_EQ(runProbe(on), 0);
    ASSERT_EQ(runProbe(on), 0);
    std::ifstream in(folder / "log" / probeLogName, std::ios::binary);
    std::string line;
    int documentsLines = 0;
    while (std::getline(in, line)) {
        documentsLines += line == "P documentsFolder" ? 1 : 0;
    }
    EXPECT_EQ(documentsLines, 2);
}

// The size of a file, or -1 when there is none.
std::intmax_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? -1 : static_cast<std::intmax_t>(size);
}

TEST_F(CallLogTest, OffItWritesNothing) {
    // An empty folder name is no folder: the log would land at the root of the file system.
    const std::filesystem::path atRoot = "/" + probeLogName;
    const std::intmax_t rootSizeBefore = sizeOf(atRoot);
    for (const std::string off : {"", "KRONAVELL_CALL_LOG="}) {
        ASSERT_EQ(runProbe(off), 0) << off;
        EXPECT_EQ(files(), std::vector<std::string>{}) << off;
        EXPECT_EQ(sizeOf(atRoot), rootSizeBefore) << off;
    }
}

} // namespace
} // namespace kv::test
