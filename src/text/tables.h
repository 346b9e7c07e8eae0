#pragma once
// The built-in texts: one table a language, each giving every text id its text. A language's file
// (text/english.cpp, text/german.cpp...) lists its texts by id; the table is made from the list
// when the plug-in is built, which fails when an id is missing or given twice.
#include "text/text_id.h"

#include <array>
#include <cstdint>
#include <span>

namespace kv {

// The game's own language numbers (GET_CURRENT_LANGUAGE), English at 0.
enum class Language : std::int32_t {
    english = 0,
    french,
    german,
    italian,
    spanish,
    brazilianPortuguese,
    polish,
    russian,
    korean,
    traditionalChinese,
    japanese,
    mexicanSpanish,
    simplifiedChinese,
};
inline constexpr std::int32_t languageCount = 13;

using TextTable = std::array<const char*, textCount>;

struct TextEntry {
    Text id;
    const char* text;
};

// A table from a list that gives every id once; anything else stops the build.
consteval TextTable makeTextTable(std::span<const TextEntry> entries) {
    TextTable table{};
    for (const TextEntry& entry : entries) {
        const auto index = static_cast<std::size_t>(entry.id);
        if (index >= textCount || table[index] != nullptr || entry.text == nullptr) {
            throw "a text id is given twice, or out of range, or without a text";
        }
        table[index] = entry.text;
    }
    for (const char* text : table) {
        if (text == nullptr) {
            throw "a text id has no text";
        }
    }
    return table;
}

extern const TextTable englishTexts;
extern const TextTable frenchTexts;
extern const TextTable germanTexts;
extern const TextTable italianTexts;
extern const TextTable spanishTexts;
extern const TextTable brazilianPortugueseTexts;
extern const TextTable polishTexts;
extern const TextTable russianTexts;
extern const TextTable koreanTexts;
extern const TextTable traditionalChineseTexts;
extern const TextTable japaneseTexts;
extern const TextTable mexicanSpanishTexts;
extern const TextTable simplifiedChineseTexts;

// A language's table.
const TextTable& textTable(Language language);

} // namespace kv
