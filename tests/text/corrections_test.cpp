// Kronavell\language.txt as the player may write it, and the built-in tables it corrects.
#include "text/corrections.h"
#include "text/tables.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>

namespace kv::test {
namespace {

// Turns the corrections into plain pairs, in the order the parser gives them, so that a matcher
// can compare them and print them on failure.
std::vector<std::pair<Text, std::string>> pairs(std::string_view file) {
    std::vector<std::pair<Text, std::string>> found;
    for (const Correction& correction : parseCorrections(file)) {
        found.emplace_back(correction.id, correction.text);
    }
    return found;
}

// A line counts if its left side, trimmed, is an English text and its right side is neither empty
// nor overlong. The toggle line loses its outer blanks but keeps the one inside "Ralenti :". Line
// breaks are written in the file as a backslash and a letter; they match the real breaks of the
// English error text and become real ones in the result. "Yes" is named twice but appears once,
// with "Ouais".
TEST(Corrections, TakeTheLinesThatNameAShownTextAndSkipTheRest) {
    const std::string longLine = "Main Menu = " + std::string(3000, 'x') + "\n";
    EXPECT_THAT(
        pairs("Kronavell {version} Menu = Kronavell {version} Menü\n"
              "Yes = Oui\n"
              "; a comment = not a correction\n"
              "=Nothing before\n"
              "Main Menu =\n" +
              longLine +
              "  Toggle Slowmo:   =  Ralenti :  \n"
              "Yes = Ouais\n" // the last of two wins
              "Unable to open {path}! ({error})\\r\\n\\r\\nMake sure that you installed "
              "the Kronavell correctly.\\r\\nConsider the readme.txt for more information! "
              "= Echec {path} ({error})\\nVoir le readme.txt\n"
              "If you run into any trouble running this mod, make sure that = Si\n"),
        ::testing::ElementsAre(
            std::pair{Text::menuTitle, std::string("Kronavell {version} Menü")},
            std::pair{Text::keyToggleSlowmo, std::string("Ralenti :")},
            std::pair{Text::answerYes, std::string("Ouais")},
            std::pair{Text::errorText, std::string("Echec {path} ({error})\nVoir le readme.txt")},
            std::pair{Text::welcomeLine4, std::string("Si")}));
}

TEST(Corrections, AnEmptyOrBinaryFileGivesNone) {
    EXPECT_TRUE(parseCorrections("").empty());
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end and leave nothing to parse.
    EXPECT_TRUE(parseCorrections(std::string("\0\xff\xfe=\x01", 5)).empty());
}

// What language.txt is matched against: every English text is one the player can name alone.
TEST(TextTables, EveryEnglishTextIsDistinct) {
    std::set<std::string> seen;
    for (const char* english : englishTexts) {
        EXPECT_TRUE(seen.insert(english).second) << english;
    }
}

// A translation keeps every named place of the English text, once: a lost "{port}" would drop the
// number from the player's sight.
TEST(TextTables, EveryTranslationKeepsTheNamedPlaces) {
    const std::regex place("\\{[a-zA-Z]+\\}");
    // Starts at 1 because 0 is English itself, the table compared against.
    for (std::int32_t number = 1; number < languageCount; ++number) {
        const TextTable& table = textTable(static_cast<Language>(number));
        for (std::size_t id = 0; id < textCount; ++id) {
            // Multisets leave the order free, as a translation may move its places around, but
            // still notice one that is missing or written twice.
            std::multiset<std::string> english, translated;
            // Named copies are needed: the regex iterators point into these strings while they
            // run, so a temporary would be gone too early.
            const std::string en = englishTexts[id], tr = table[id];
            for (auto it = std::sregex_iterator(en.begin(), en.end(), place);
                 it != std::sregex_iterator(); ++it) {
                english.insert(it->str());
            }
            for (auto it = std::sregex_iterator(tr.begin(), tr.end(), place);
                 it != std::sregex_iterator(); ++it) {
                translated.insert(it->str());
            }
            EXPECT_EQ(translated, english) << "language " << number << ": " << tr;
        }
    }
}

} // namespace
} // namespace kv::test
