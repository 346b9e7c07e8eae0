// The languages scenario: with "Language" at -1 the welcome, the menu and a key capture speak the
// game's German, and the menu follows the game into Russian and Japanese while it is open.
#include "sandbox_fixture.h"

#include <gtest/gtest.h>

namespace kv::sandbox::test {
namespace {

TEST(LanguagesScenario, TheMenuFollowsTheGamesLanguage) {
    const ScenarioRun run(
        readFile(std::string(KRONAVELL_SANDBOX_SCENARIOS) + "/languages.scenario"), false);
    const std::pair<const char*, const char*> expected[] = {
        {"notice", "\"Willkommen bei Kronavell!\" shown"},
        {"indicator", "\"Zeitlupe: 95 %\" / \"An\""},
        {"menu", "selected row \"Mod-Einstellungen\""},
        {"menu", "selected row \"Zeitlupen-Schritt: 5\""},
        {"menu", "selected row \"Effektstärke: 100\""},
        {"menu", "selected row \"Zeitlupe an/aus: ><\""},
        {"menu", "selected row \"Zeitlupe an/aus: K\""},
        {"game", "the game's language is now 7"},
        {"menu", "selected row \"Замедление: K\""},
        {"menu", "selected row \"Настройки мода\""},
        {"game", "the game's language is now 10"},
        {"menu", "selected row \"MOD設定\""},
    };
    std::size_t at = 0;
    for (const auto& [kind, text] : expected) {
        const std::size_t found = run.find(kind, text, at);
        ASSERT_LT(found, run.events().size()) << kind << ": " << text << "\n" << run.printed.str();
        at = found + 1;
    }
    // The menu follows within a second of the change.
    const TimelineEvent& change = run.events()[run.find("game", "is now 7")];
    const TimelineEvent& russian = run.events()[run.find("menu", "Замедление: K")];
    EXPECT_LE(russian.frame - change.frame, 63);
}

} // namespace
} // namespace kv::sandbox::test
