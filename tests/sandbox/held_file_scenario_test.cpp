// The held-settings-file scenario: the timeline says when a change waits for the file and when it
// reached it, when an edit could not be read and when it was, and the warning after ten seconds.
#include "sandbox_fixture.h"

#include "backend/portable/file_faults.h"

#include <gtest/gtest.h>

namespace kv::sandbox::test {
namespace {

std::string heldFileScenario() {
    return readFile(std::string(KRONAVELL_SANDBOX_SCENARIOS) + "/held_settings_file.scenario");
}

TEST(HeldFileScenario, TheTimelineTellsWhenAChangeWaitsAndWhenItReachedTheFile) {
    const ScenarioRun run(heldFileScenario(), false);
    platform::clearFileFaults();
    const std::pair<const char*, const char*> expected[] = {
        {"settings", "another program holds the file for the next 188 frames (it may be read, "
                     "not replaced)"},
        {"input", "press Plus"},
        {"settings", "a change waits for the file: another program holds it"},
        {"settings", "the other program lets the file go"},
        {"settings", "the file is replaced: [Saved] Timescale=95"},
        {"settings", "the change that waited reached the file after 4000 ms"},
        {"settings", "[Options] Slowmo Step=10 written by hand"},
        {"settings", "(it may be neither read nor replaced)"},
        {"settings", "the file, edited elsewhere, cannot be read: another program holds it"},
        {"input", "press Minus"},
        {"settings", "the other program lets the file go"},
        {"settings", "the file is replaced: [Saved] Timescale=100"},
        {"settings", "read again: [Options] Slowmo Step 5 -> 10"},
        {"input", "press Plus"},
        {"settings", "a change waits for the file"},
        {"notice", "\"Settings not saved!\" shown"},
        {"settings", "the change that waited reached the file after 12064 ms"},
    };
    std::size_t at = 0;
    for (const auto& [kind, text] : expected) {
        const std::size_t found = run.find(kind, text, at);
        ASSERT_LT(found, run.events().size()) << kind << ": " << text << "\n" << run.printed.str();
        at = found + 1;
    }
    // The warning comes ten seconds (625 frames of 16 ms) after the change that waits.
    const std::size_t warning = run.find("notice", "Settings not saved!");
    ASSERT_LT(warning, run.events().size());
    std::size_t change = 0;
    for (std::size_t at = run.find("settings", "a change waits for the file"); at < warning;
         at = run.find("settings", "a change waits for the file", at + 1)) {
        change = at;
    }
    EXPECT_EQ(run.events()[warning].frame - run.events()[change].frame, 625);
}

} // namespace
} // namespace kv::sandbox::test
