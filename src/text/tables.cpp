/*
 * Maps a language number to its built-in table, returning a reference to a static object that
 * callers may keep.
 */
#include "text/tables.h"

namespace kv {

const TextTable& textTable(Language language) {
    switch (language) {
    case Language::english:
        // English leaves the switch and shares the final return with values outside the
        // enumeration. With no default label, a compiler can warn when a new language has no case.
        break;
    case Language::french:
        return frenchTexts;
    case Language::german:
        return germanTexts;
    case Language::italian:
        return italianTexts;
    case Language::spanish:
        return spanishTexts;
    case Language::brazilianPortuguese:
        return brazilianPortugueseTexts;
    case Language::polish:
        return polishTexts;
    case Language::russian:
        return russianTexts;
    case Language::korean:
        return koreanTexts;
    case Language::traditionalChinese:
        return traditionalChineseTexts;
    case Language::japanese:
        return japaneseTexts;
    case Language::mexicanSpanish:
        return mexicanSpanishTexts;
    case Language::simplifiedChinese:
        return simplifiedChineseTexts;
    }
    return englishTexts;
}

} // namespace kv
