#pragma once
// The player's own corrections of the built-in texts: Kronavell\language.txt, beside the sounds,
// UTF-8, one "English text = translated text" a line. A line that does not parse (no "=", an empty
// side, an English text the plug-in does not show, a line too long) is skipped and the rest still
// apply; a line starting with "#" or ";" is a comment. A line break inside a text is written "\n".
#include "text/text_id.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct Correction {
    Text id;
    std::string text;
};

// The corrections a file's text gives, the last one winning where two name the same text.
std::vector<Correction> parseCorrections(std::string_view fileText);
// The corrections of Kronavell\language.txt; none when it is missing, unreadable or too large.
std::vector<Correction> readCorrections();

} // namespace kv
