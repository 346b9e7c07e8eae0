#pragma once
// The language the player reads. The "Language" setting chooses it: 0 English (as the plug-in has
// always spoken), 1 to 12 the game's own language numbers, -1 the game's language as the game
// says (asked at start-up and then at most once a second while the menu is open), anything else
// English. Where the setting is not 0, the lines of Kronavell\language.txt ("English text =
// translated text") correct the built-in texts.
#include "base/owned.h"
#include "text/tables.h"
#include "text/text_id.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kv {

namespace part::language {

struct LanguageState {
    Language inUse = Language::english;
    const TextTable* table = &englishTexts;
    // The corrections of language.txt by id; nullptr where the table's text stands.
    std::array<const char*, textCount> corrections{};
    // The setting is -1: the language follows the game's, asked when last at lastAskedMs.
    bool followsGame = false;
    std::int32_t lastAskedMs = 0;
    // Counts every change of what the player reads: what is made from the texts once (the menu's
    // title, the indicator's line) is made again when it moves.
    std::uint32_t generation = 0;
};

inline constinit Owned<LanguageState> owned;
inline constexpr LanguageState& record = writable(owned);

} // namespace part::language

// A text in the language in use.
inline const char* text(Text id) {
    const part::language::LanguageState& state = *part::language::owned;
    const auto index = static_cast<std::size_t>(id);
    const char* corrected = state.corrections[index];
    return corrected != nullptr ? corrected : (*state.table)[index];
}

// One named place of a text and what goes there: {"port", "0"} fills "{port}".
struct TextValue {
    std::string_view name;
    std::string_view value;
};
// A text in the language in use with its named places filled in.
std::string formatText(Text id, std::initializer_list<TextValue> values);

inline Language languageInUse() {
    return part::language::owned->inUse;
}
inline std::uint32_t textGeneration() {
    return part::language::owned->generation;
}

// Sets the language from the setting (at start-up and when the settings file was edited): with -1
// the game is asked now. Where the setting is not 0, language.txt is read again. True when
// anything the player reads changed.
bool applyLanguageSetting(std::int32_t nowMs);
// Every tick while the menu is open: with the setting at -1, asks the game's language at most once
// a second. True when it changed (what is on screen is then built again).
bool followGameLanguage(std::int32_t nowMs);
// English, following nothing, no corrections, as at load.
void resetLanguage();

} // namespace kv
