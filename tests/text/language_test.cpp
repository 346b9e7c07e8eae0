// The player's language: the "Language" setting picks the texts of the menu, the indicator, the
// notices and the message box; -1 follows the game's language, asked only at start-up and while
// the menu is open; language.txt corrects a text where the setting is not 0; and the rows act the
// same whatever they say.
#include "menu_fixture.h"

#include "backend/portable/file_observer.h"
#include "core/sound.h"
#include "hud/notice_box.h"
#include "text/language.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each test has a game folder of its own, with the shared sounds linked in: language.txt lies in
// the game folder, and tests that run side by side must not read each other's.
class LanguageTest : public MenuTest {
  protected:
    // The base fixture has already made the documents folder when this runs. The Kronavell folder
    // is a real one and just its sounds are a link, so a language.txt written there stays with
    // this test. The current folder moves last, because the game's relative paths and
    // correctionsFile() both start from it.
    LanguageTest() {
        const std::filesystem::path game = documents.parent_path() / "game";
        std::filesystem::create_directories(game / "Kronavell");
        std::filesystem::create_directory_symlink(std::filesystem::path(KRONAVELL_GAME_DIR) /
                                                      "Kronavell" / "sounds",
                                                  game / "Kronavell" / "sounds");
        std::filesystem::current_path(game);
    }
    ~LanguageTest() override {
        // The observer is global and may hold references to locals of the test that has just
        // ended, so it must not outlive it.
        platform::fileReadObserver = nullptr;
        std::filesystem::current_path(KRONAVELL_GAME_DIR);
    }
    // Kronavell\language.txt in the game folder, beside the sounds.
    static std::filesystem::path correctionsFile() {
        return std::filesystem::current_path() / "Kronavell" / "language.txt";
    }
    static void writeCorrections(const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the game looks for it. Binary mode keeps "\r\n" and a byte order mark exactly as
        // the test wrote them.
        std::ofstream(correctionsFile(), std::ios::binary | std::ios::trunc) << text;
    }
    // The indicator's two lines as drawn in the last frame.
    std::vector<std::string> indicatorLines() const {
        std::vector<std::string> lines;
        for (const standin::DrawnText& drawn : host.frame().texts) {
            // The indicator is told from the other texts by its scale, and its lines come out in
            // the order they were drawn.
            if (drawn.scale == 0.35f) {
                lines.push_back(drawn.text);
            }
        }
        return lines;
    }
    // Looks at the last frame alone. A test that counts over a stretch of time must run one frame
    // at a time and add up, or it would miss the frames between.
    std::size_t languageQuestions() const {
        return host.frame().callsOf("GET_CURRENT_LANGUAGE").size();
    }
};

// A few texts of each language, written out: the main page's first row, the indicator's lines.
struct LanguageCase {
    const char* name;
    // The raw number from the settings file rather than a Language, so that cases can hold values
    // that name no language.
    std::int32_t setting;
    const char* firstRow;
    std::vector<std::string> indicator;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageSettingTest : public LanguageTest,
                            public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageSettingTest, PicksTheTextsOfTheMenuAndTheIndicator) {
    startWith("[Language]\nLanguage=" + std::to_string(GetParam().setting) + "\n");
    openMenu();
    ASSERT_FALSE(rows().empty());
    // The star marks the selected row, which is the first one when the menu has just opened.
    EXPECT_EQ(rows()[0], std::string("*") + GetParam().firstRow);
    EXPECT_EQ(indicatorLines(), GetParam().indicator);
}

// The texts are spelled out here instead of being read from the tables, so a changed or swapped
// table entry shows up. The blank before the percent sign differs between languages on purpose.
// The value -1 is absent because its result depends on the game, and the tests below cover it.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageSettingTest,
    ::testing::Values(
        LanguageCase{"English", 0, "Mod Settings", {"Slowmo: 100 %", "Disabled"}},
        LanguageCase{"French", 1, "Paramètres du mod", {"Ralenti : 100 %", "Inactif"}},
        LanguageCase{"German", 2, "Mod-Einstellungen", {"Zeitlupe: 100 %", "Aus"}},
        LanguageCase{"Italian", 3, "Impostazioni mod", {"Velocità: 100%", "Inattivo"}},
        LanguageCase{"Spanish", 4, "Ajustes del mod", {"Velocidad: 100 %", "Inactivo"}},
        LanguageCase{
            "BrazilianPortuguese", 5, "Configurações do mod", {"Velocidade: 100%", "Inativo"}},
        LanguageCase{"Polish", 6, "Ustawienia moda", {"Tempo: 100%", "Wyłączone"}},
        LanguageCase{"Russian", 7, "Настройки мода", {"Замедление: 100%", "Выключено"}},
        LanguageCase{"Korean", 8, "모드 설정", {"슬로모션: 100%", "꺼짐"}},
        LanguageCase{"TraditionalChinese", 9, "模組設定", {"慢動作：100%", "已關閉"}},
        LanguageCase{"Japanese", 10, "MOD設定", {"スロー：100%", "無効"}},
        LanguageCase{
            "MexicanSpanish", 11, "Configuración del mod", {"Velocidad: 100%", "Inactivo"}},
        LanguageCase{"SimplifiedChinese", 12, "模组设置", {"慢动作：100%", "已关闭"}},
        // Any other value is English.
        LanguageCase{"Thirteen", 13, "Mod Settings", {"Slowmo: 100 %", "Disabled"}},
        LanguageCase{"MinusTwo", -2, "Mod Settings", {"Slowmo: 100 %", "Disabled"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageTest, WithTheGamesLanguageTheGameIsAskedAtStartUpAndWhileTheMenuIsOpenOnly) {
    // Set before loading, since the game is asked for its language on the very first frame.
    host.world.gameLanguage = 2;
    writeSettingsFile("[Startup]\nFirst Start=0\n[Language]\nLanguage=-1\n");
    host.load();
    host.runFrames(1);
    EXPECT_EQ(languageQuestions(), 1u) << "asked at start-up";
    EXPECT_THAT(indicatorLines(), ElementsAre("Zeitlupe: 100 %", "Aus"));

    std::size_t asked = 0;
    for (int frame = 0; frame < 190; ++frame) { // three seconds with the menu closed
        // One frame for each pass, because languageQuestions() sees just the latest frame.
        host.runFrames(1);
        asked += languageQuestions();
    }
    EXPECT_EQ(asked, 0u) << "never on an idle tick";

    openMenu();
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(rows()[0], "*Mod-Einstellungen");
    host.world.gameLanguage = 7; // the player switches the game to Russian
    int frames = 0;
    asked = 0;
    // Leaves the loop as soon as the Russian row is drawn. The limit of 100 frames ends it if the
    // change does not come, and the checks below then report it.
    while (!rows().empty() && rows()[0] != "*Настройки мода" && frames < 100) {
        host.runFrames(1);
        asked += languageQuestions();
        ++frames;
    }
    // About 63 frames make a second here, so the change has to arrive with the next question to
    // the game, wherever in that second the switch fell.
    EXPECT_LE(frames, 63) << "within a second of the menu's frames";
    EXPECT_LE(asked, 2u) << "at most once a second";
    EXPECT_THAT(indicatorLines(), ElementsAre("Замедление: 100%", "Выключено"));
    EXPECT_NE(host.frame().findText("Меню Kronavell 0.8a"), nullptr) << "and the title";
}

// Asking the game is cheap; making the menu's labels and the notice again is not: they are made
// again only when the answer or the setting brings another language.
TEST_F(LanguageTest, TheSameLanguageAgainMakesNothingAgain) {
    host.world.gameLanguage = 2;
    writeSettingsFile("[Startup]\nFirst Start=0\n[Language]\nLanguage=-1\n");
    host.load();
    host.runFrames(10); // past the start-up's key cooldown
    openMenu();
    ASSERT_FALSE(rows().empty());
    // Taken once the menu is up, so the texts made during start-up and opening are already counted
    // and any later growth means they were made again.
    const std::uint32_t generation = textGeneration();
    std::size_t asked = 0;
    for (int frame = 0; frame < 190; ++frame) { // three seconds with the menu open
        host.runFrames(1);
        asked += languageQuestions();
    }
    // Without this the unchanged generation would prove little: the game must really have been
    // asked again and have given the same answer.
    EXPECT_GE(asked, 2u);
    EXPECT_EQ(textGeneration(), generation) << "German each time";

    // An edit of another setting, read live.
    writeSettingsFile("[Startup]\nFirst Start=0\n[Options]\nVolume=70\n[Language]\nLanguage=-1\n");
    // Moves the file's time ten seconds ahead, so that the edit is noticed even where two writes
    // in quick succession would get the same time stamp.
    std::filesystem::last_write_time(settingsFile(), std::filesystem::file_time_type::clock::now() +
                                                         std::chrono::seconds(10));
    host.runFrames(70);
    // Shows that the edit was really read; otherwise the unchanged generation below would hold for
    // the wrong reason.
    ASSERT_EQ(settings.volume, 70);
    EXPECT_EQ(textGeneration(), generation);

    host.world.gameLanguage = 7;
    host.runFrames(63);
    // Exactly one more: several questions may fall into these frames, but just the first Russian
    // answer brings a change.
    EXPECT_EQ(textGeneration(), generation + 1) << "Russian: made again once";
}

// Rows are chosen by position, counted from 0, and the settings behind them are checked beside the
// German labels. An action tied to the English wording would fail here.
TEST_F(LanguageTest, TheRowsActTheSameWhateverTheySay) {
    startWith("[Language]\nLanguage=2\n");
    openMenu();
    choose(2); // "Flash-Einstellungen"
    EXPECT_THAT(rows(),
                ElementsAre("*<Effektstärke: 100>", "Flash nur im Sprint: Ja",
                            "Partikeleffekte: Ja", "Auf Wasser laufen: Nein",
                            "Wände hochlaufen: Nein", "Mit Kamera drehen: Nein", "Hauptmenü"));
    // One step to the right raises the intensity from 100 to 101.
    step(vk::numpad6);
    EXPECT_EQ(settings.effectIntensity, 101);
    // Choosing a yes/no row flips its setting, and the label is made again at once: "Nein" turns
    // into "Ja" while the selection stays on the row.
    choose(3); // "Auf Wasser laufen"
    EXPECT_EQ(settings.walkOnWater, 1);
    EXPECT_EQ(rows()[3], "*Auf Wasser laufen: Ja");
    choose(5); // the camera row keeps its one German spelling after a flip
    EXPECT_EQ(settings.cameraSteering, 1);
    EXPECT_EQ(rows()[5], "*Mit Kamera drehen: Ja");
}

TEST_F(LanguageTest, TheKeyCapturePromptAndTheKeyNames) {
    startWith("[Language]\nLanguage=2\n");
    openMenu();
    choose(1);
    EXPECT_EQ(rows()[0], "*Zeitlupe an/aus: J") << "key names stay as the keyboard labels them";
    tap(vk::enter);
    // The prompt is drawn a frame after Enter was handled. It takes the place of the key's name,
    // and the German label before it stays.
    host.runFrames(1);
    EXPECT_EQ(rows()[0], "*Zeitlupe an/aus: ><");
}

TEST_F(LanguageTest, TheNoticesAndTheMessageBox) {
    // Both controllers are connected before the start, because that is when the warning about
    // several of them is raised.
    host.controllers[0].connected = true;
    host.controllers[1].connected = true;
    writeSettingsFile("[Startup]\nFirst Start=0\n[Language]\nLanguage=7\n");
    start();
    ASSERT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines()[0], "Найдено несколько геймпадов!")
        << "the warning, raised before the settings are read, is told again in Russian";
    EXPECT_EQ(noticeLines()[4], "Kronavell будет использовать только геймпад на порту XInput 0.");

    const std::filesystem::path game = documents.parent_path() / "game-without-sounds";
    std::filesystem::create_directories(game / "Kronavell" / "sounds");
    // The fixture's own folder links the real sounds, so a second one with an empty sounds folder
    // is needed to make the file missing.
    std::filesystem::current_path(game);
    playSoundFile("Kronavell\\sounds\\testsound.wav", 1.0f);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].title, "Kronavell - Ошибка");
    // Checks the beginning alone, where both places of the text are filled in: the path and the
    // error number 2 for a missing file.
    EXPECT_THAT(host.messageBoxes[0].text,
                ::testing::StartsWith("Не удалось открыть Kronavell\\sounds\\testsound.wav! (2)"));
}

TEST_F(LanguageTest, TheWelcomeInGerman) {
    // First Start=1 is what brings up the welcome; the other tests write 0 to keep it away.
    writeSettingsFile("[Startup]\nFirst Start=1\n[Language]\nLanguage=2\n");
    start();
    ASSERT_TRUE(noticeVisible());
    EXPECT_EQ(noticeLines()[0], "Willkommen bei Kronavell!");
    EXPECT_EQ(noticeLines()[7], "3. KEINE PANIK! (Und denk an dein Handtuch.)");
}

// The file opens with a byte order mark and a comment, and has a line without an equals sign and
// one naming an unknown text; none of them disturbs the two good lines. "Disabled" has no blank
// before its equals sign and ends in a carriage return, both of which are tolerated. Rows that the
// file does not name keep their built-in French.
TEST_F(LanguageTest, LanguageTxtCorrectsATextWhereTheSettingIsNotZero) {
    writeCorrections("\xEF\xBB\xBF# my wording\n"
                     "Mod Settings = Réglages du mod\n"
                     "this line has no equals sign\n"
                     "No Such Text = Rien\n"
                     "Disabled=  Éteint  \r\n");
    startWith("[Language]\nLanguage=1\n");
    openMenu();
    EXPECT_THAT(rows(),
                ElementsAre("*Réglages du mod", "Paramètres des touches", "Paramètres Flash",
                            "Réinitialiser la config", "Contact / Rapport de bug"));
    EXPECT_THAT(indicatorLines(), ElementsAre("Ralenti : 100 %", "Éteint"));
}

TEST_F(LanguageTest, WithLanguageZeroTheFileIsNotEvenRead) {
    writeCorrections("Mod Settings = Something else\n");
    int reads = 0;
    // Installed before the start, so that reads made while starting up are counted too. The path
    // is compared in the form the game uses, with backslashes.
    platform::fileReadObserver = [&reads](const std::string& path) {
        reads += path == "Kronavell\\language.txt" ? 1 : 0;
    };
    startWith();
    openMenu();
    EXPECT_EQ(rows()[0], "*Mod Settings");
    EXPECT_EQ(reads, 0);
}

TEST_F(LanguageTest, ALiveEditOfTheSettingAndOfTheFileActsOnWhatIsOnScreen) {
    startWith();
    openMenu();
    EXPECT_EQ(rows()[0], "*Mod Settings");
    // Written before the settings, so it is already in place when the new language makes the game
    // look for it.
    writeCorrections("Main Menu = Zurück\n");
    writeSettingsFile("[Startup]\nFirst Start=0\n[Language]\nLanguage=2\n");
    std::filesystem::last_write_time(settingsFile(), std::filesystem::file_time_type::clock::now() +
                                                         std::chrono::seconds(10));
    host.runFrames(70);
    EXPECT_EQ(rows()[0], "*Mod-Einstellungen") << "the page on show, in German";
    choose(0);
    // The built-in German for this row is "Hauptmenü", so "Zurück" can have come from the file
    // alone.
    EXPECT_EQ(rows().back(), "Zurück") << "and the file read with the edit";
}

TEST(FormatText, FillsTheNamedPlacesItKnowsAndLeavesTheRest) {
    // The current language is shared by the whole process, and a test that ran before may have
    // left another one set.
    resetLanguage();
    EXPECT_EQ(formatText(Text::controllerLine4, {{"port", "3"}}),
              "Kronavell will only use the controller connected to XInput port 3.");
    EXPECT_EQ(formatText(Text::menuTitle, {}), "Kronavell {version} Menu");
    // A name must match in full: "versio" is the beginning of "version" but fills nothing. With no
    // values given, the check before this one shows the place left standing as written.
    EXPECT_EQ(formatText(Text::menuTitle, {{"versio", "x"}, {"version", "0.8a"}}),
              "Kronavell 0.8a Menu");
}

} // namespace
} // namespace kv::test
