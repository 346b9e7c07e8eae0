// The pad-menu scenario: the controller's combination opens the menu, the D-pad and A walk it, B
// closes it, and the settings file edited halfway is read again and acts.
#include "sandbox_fixture.h"

#include <gtest/gtest.h>

namespace kv::sandbox::test {
namespace {

std::string padMenuScenario() {
    return readFile(std::string(KRONAVELL_SANDBOX_SCENARIOS) + "/pad_menu_and_live_edit.scenario");
}

TEST(PadMenuScenario, TheTimelineTellsTheMenuFromThePadAndTheFileReadAgain) {
    const ScenarioRun run(padMenuScenario(), false);
    const std::pair<const char*, const char*> expected[] = {
        {"input", "controller left-shoulder+right-shoulder"},
        {"menu", "open"},
        {"sound", "SELECT"},
        {"input", "controller dpad-down"},
        {"menu", "selected row \"Key Settings\""},
        {"input", "controller a"},
        {"menu", "page \"Mod Settings\""},
        {"input", "controller dpad-right"},
        {"settings", "[Options] Slowmo Step=6"},
        {"input", "controller b"},
        {"menu", "closed"},
        {"settings", "[Options] Slowmo Step=20 written by hand"},
        {"settings", "read again (30 keys): [Options] Slowmo Step 6 -> 20"},
        {"time scale", "0.80"},
    };
    std::size_t at = 0;
    for (const auto& [kind, text] : expected) {
        const std::size_t found = run.find(kind, text, at);
        ASSERT_LT(found, run.events().size()) << kind << ": " << text << "\n" << run.printed.str();
        at = found + 1;
    }
    // Read again within a second of the edit (62.5 frames of 16 ms).
    const TimelineEvent& edit =
        run.events()[run.find("settings", "Slowmo Step=20 written by hand")];
    const TimelineEvent& read = run.events()[run.find("settings", "read again")];
    EXPECT_LE(read.frame - edit.frame, 63);
    EXPECT_EQ(run.find("settings", "read again", run.find("settings", "read again") + 1),
              run.events().size())
        << "read once";
}

} // namespace
} // namespace kv::sandbox::test
