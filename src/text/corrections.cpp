/*
 * Turns the player's language file into pairs of a text id and its replacement. readCorrections
 * loads the bytes and hands them to parseCorrections, which cuts them into lines, splits each at
 * its first "=" and looks the left side up among the English texts. Nothing is kept between calls
 * and no error is reported: an unusable file gives an empty list, and an unusable line is passed
 * over.
 */
#include "text/corrections.h"

#include "platform/platform.h"
#include "text/tables.h"

#include <algorithm>

namespace kv {

namespace {

constexpr const char* correctionsPath = "Kronavell\\language.txt";
// A file or a line longer than this is no list of texts.
constexpr std::size_t longestFile = 256 * 1024;
constexpr std::size_t longestLine = 2048;

// The result is a view into the caller's bytes, so it must not outlive them.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// "\n" and "\r" written out become the line breaks they stand for.
std::string unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before another character, or at the very end, is kept as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'r')) {
            plain += text[i + 1] == 'n' ? '\n' : '\r';
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The id whose English text this is (blanks around it do not count), or textCount.
std::size_t englishId(std::string_view english) {
    for (std::size_t id = 0; id < textCount; ++id) {
        // Where two ids share an English text, the lower id is returned.
        if (trimmed(englishTexts[id]) == english) {
            return id;
        }
    }
    return textCount;
}

} // namespace

std::vector<Correction> parseCorrections(std::string_view fileText) {
    if (fileText.starts_with("\xEF\xBB\xBF")) {
        fileText.remove_prefix(3); // a UTF-8 byte-order mark
    }
    std::vector<Correction> corrections;
    while (!fileText.empty()) {
        // Without a final line break find gives npos, which min turns into the remaining length,
        // so the last line is still read.
        const std::size_t end = std::min(fileText.find('\n'), fileText.size());
        std::string_view line = fileText.substr(0, end);
        fileText.remove_prefix(std::min(end + 1, fileText.size()));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        line = trimmed(line);
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || line.front() == ';' ||
            line.size() > longestLine || equals == std::string_view::npos) {
            continue;
        }
        // Splitting at the first "=" lets a translation contain "=" but not the English side.
        const std::string english = unescaped(trimmed(line.substr(0, equals)));
        const std::string translated = unescaped(trimmed(line.substr(equals + 1)));
        const std::size_t id = englishId(english);
        if (english.empty() || translated.empty() || id == textCount) {
            continue;
        }
        // Dropping the earlier entry keeps at most one correction an id.
        std::erase_if(corrections,
                      [id](const Correction& c) { return static_cast<std::size_t>(c.id) == id; });
        corrections.push_back({static_cast<Text>(id), translated});
    }
    return corrections;
}

std::vector<Correction> readCorrections() {
    std::string bytes;
    if (platform::readFile(correctionsPath, bytes) != platform::FileRead::read ||
        bytes.size() > longestFile) {
        return {};
    }
    return parseCorrections(bytes);
}

} // namespace kv
