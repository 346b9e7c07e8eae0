// The sandbox command: a scenario with bad lines names each with its line number and runs
// nothing; a good one prints its timeline and where the pictures are.
#include "sandbox_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace kv::sandbox::test {
namespace {

// Runs the built sandbox program as a separate process and judges it by its exit status, its two
// output streams and the files it leaves. Each test gets a temporary folder that holds the
// scenario, the documents folder, the pictures and the captured output. One test gives it a
// scenario with two bad lines, the other a good one that takes a picture.
struct CommandRun {
    int status = -1;
    std::string out, err;
};

CommandRun runSandbox(const std::filesystem::path& folder, const std::string& scenario) {
    const std::filesystem::path file = folder / "test.scenario";
    // The unnamed stream closes at the end of this statement, so the scenario is fully on disk
    // before the command starts.
    std::ofstream(file, std::ios::binary) << scenario;
    // Made here so that a test can find it empty; the pictures folder is left for the program to
    // make.
    std::filesystem::create_directories(folder / "documents");
    const std::string command =
        "cd '" KRONAVELL_GAME_DIR "' && XDG_DOCUMENTS_DIR='" + (folder / "documents").string() +
        "' '" KRONAVELL_SANDBOX_BINARY "' '" + file.string() + "' --screenshots '" +
        (folder / "pictures").string() + "' >'" + (folder / "out").string() + "' 2>'" +
        (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not the exit code, which has to be unpacked. A process ended
    // by a signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder / "out"),
            readFile(folder / "err")};
}

class SandboxCommand : public ::testing::Test {
  protected:
    ~SandboxCommand() override {
        // With an error code remove_all reports failure without throwing a filesystem error, which
        // must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder = makeTemporaryFolder();
};

TEST_F(SandboxCommand, BadLinesAreNamedAndNothingRuns) {
    const CommandRun run = runSandbox(folder, "setting Options Volume = 50\n"
                                              "start\n"
                                              "press Numpad 12\n"
                                              "wait 10\n"
                                              "screenshot first\n"
                                              "wait a while\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("test.scenario:3: unknown key \"Numpad 12\""), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("test.scenario:6: expected a duration"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was run"), std::string::npos);
    EXPECT_EQ(run.out, "");
    // Not even the setting before the bad line was written, and no picture was taken.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "documents"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures"));
}

TEST_F(SandboxCommand, AGoodScenarioPrintsItsTimelineAndWhereThePicturesAre) {
    const CommandRun run = runSandbox(folder, "setting Startup First Start = 0\n"
                                              "wait 10\n"
                                              "press Plus\n"
                                              "wait 10\n"
                                              "press J\n"
                                              "wait 5\n"
                                              "screenshot slow\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("time scale: 0.95"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("indicator: \"Slowmo: 95 %\" / \"Enabled\" in white"), std::string::npos)
        << run.out;
    // The file takes its name from the scenario's "screenshot slow".
    const std::string picture = (folder / "pictures" / "slow.png").string();
    EXPECT_NE(run.out.find("Pictures (1), in " + (folder / "pictures").string()), std::string::npos)
        << run.out;
    // The indent and the newline make sure the path stands at the end of a line of its own.
    EXPECT_NE(run.out.find("  " + picture + "\n"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace
} // namespace kv::sandbox::test
