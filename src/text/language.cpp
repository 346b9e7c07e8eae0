/*
 * Keeps the language state that text() reads: the table in use, the corrections laid over it and a
 * generation counter. applyLanguageSetting chooses the language and reloads the corrections, while
 * followGameLanguage later asks the game again at intervals. Both raise the generation when they
 * find a change, which tells holders of finished texts to make them again. formatText builds on
 * text() to fill in named places.
 */
#include "text/language.h"

#include "host/native.h"
#include "host/natives.h"
#include "settings/settings.h"
#include "text/corrections.h"

#include <vector>

namespace kv {

using part::language::record;

namespace {

// The setting's value that follows the game's language.
constexpr std::int32_t gameLanguage = -1;
// How often the game is asked while the menu is open.
constexpr std::int32_t askIntervalMs = 1000;

// The corrections' texts, which record.corrections points into.
std::vector<std::string> correctionTexts;

// The range is checked before the cast: 12 is the last number accepted, while 13 or -1 gives
// English.
Language languageNumbered(std::int32_t number) {
    return number >= 0 && number < languageCount ? static_cast<Language>(number)
                                                 : Language::english;
}

Language askGame(std::int32_t nowMs) {
    record.lastAskedMs = nowMs;
    return languageNumbered(host::call<std::int32_t>(natives::GET_CURRENT_LANGUAGE));
}

// inUse and table change together here, so they keep naming the same language.
bool setLanguage(Language language) {
    if (language == record.inUse) {
        return false;
    }
    record.inUse = language;
    record.table = &textTable(language);
    return true;
}

// The corrections of language.txt; none where the setting is 0 (the file is then not read).
bool setCorrections(bool read) {
    std::vector<std::string> texts;
    std::array<const char*, textCount> corrections{};
    if (read) {
        const std::vector<Correction> found = readCorrections();
        texts.reserve(found.size());
        for (const Correction& correction : found) {
            texts.push_back(correction.text);
        }
        // Pointers are taken in a second pass, once texts has stopped growing: a short string may
        // hold its characters inside itself, so moving it would leave c_str() dangling.
        for (std::size_t i = 0; i < found.size(); ++i) {
            corrections[static_cast<std::size_t>(found[i].id)] = texts[i].c_str();
        }
    }
    const bool changed = texts != correctionTexts;
    correctionTexts = std::move(texts);
    // The strings moved with their vector: their characters stayed where they were.
    record.corrections = corrections;
    return changed;
}

} // namespace

std::string formatText(Text id, std::initializer_list<TextValue> values) {
    std::string filled;
    const std::string_view pattern = text(id);
    for (std::size_t at = 0; at < pattern.size();) {
        bool replaced = false;
        if (pattern[at] == '{') {
            for (const TextValue& value : values) {
                // The name is compared first; only a match guarantees that the second substr
                // starts within the pattern, as it would throw beyond the end.
                if (pattern.substr(at + 1, value.name.size()) == value.name &&
                    pattern.substr(at + 1 + value.name.size(), 1) == "}") {
                    // The value is not scanned again, so braces in it stay. For "{port}" the
                    // position moves on by 4 + 2 = 6.
                    filled += value.value;
                    at += value.name.size() + 2;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            filled += pattern[at];
            ++at;
        }
    }
    return filled;
}

bool applyLanguageSetting(std::int32_t nowMs) {
    const std::int32_t setting = settings.language;
    record.followsGame = setting == gameLanguage;
    const bool languageChanged =
        setLanguage(record.followsGame ? askGame(nowMs) : languageNumbered(setting));
    // Stored before the test, so that a changed language cannot short-circuit the reading of the
    // corrections.
    const bool correctionsChanged = setCorrections(setting != 0);
    if (languageChanged || correctionsChanged) {
        ++record.generation;
        return true;
    }
    return false;
}

bool followGameLanguage(std::int32_t nowMs) {
    if (!record.followsGame) {
        return false;
    }
    const auto sinceAsked = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(nowMs) - static_cast<std::uint32_t>(record.lastAskedMs));
    // Last asked at 500, a call at 1499 returns here and one at 1500 asks. A negative difference,
    // from a clock set back, asks at once.
    if (sinceAsked >= 0 && sinceAsked < askIntervalMs) {
        return false;
    }
    if (!setLanguage(askGame(nowMs))) {
        return false;
    }
    ++record.generation;
    return true;
}

void resetLanguage() {
    correctionTexts.clear();
    // The counter survives the reset; starting again at 0 could repeat a number a holder has
    // already seen.
    const std::uint32_t generation = record.generation;
    record = part::language::LanguageState{};
    record.generation = generation + 1; // what was made from the texts before is made again
}

} // namespace kv
