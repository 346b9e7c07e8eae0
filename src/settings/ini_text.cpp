#include "settings/ini_text.h"

#include "settings/file_encoding.h"

#include <cstddef>
#include <vector>

namespace kv::ini {

namespace {

// The Windows reader copies at most this many characters of a value before reading a number.
constexpr std::size_t integerBufferChars = 29;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// One line of the file: where it starts and ends (without its line break), and what it holds.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // end of the text, before the line break
    std::size_t next = 0; // start of the following line
    bool isSection = false;
    std::string_view name; // section name or key name
    bool hasValue = false;
    std::string_view value; // trimmed value text of a key
    bool isBlankLine = false;
};

// A line ends at "\r\n", or at a "\r" or "\n" of its own: the Windows reader takes either
// character as the end of a line. pos is the end of the content or a "\r" or "\n".
std::size_t lineBreakLength(std::string_view content, std::size_t pos) {
    if (pos >= content.size()) {
        return 0;
    }
    return content[pos] == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n' ? 2 : 1;
}

std::vector<Line> splitLines(std::string_view content) {
    std::vector<Line> lines;
    lines.reserve(content.size() / 12 + 4); // a settings line runs to about a dozen characters
    std::size_t pos = 0;
    // A UTF-8 byte-order mark at the very start is not part of the first line.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") {
        pos = 3;
    }
    while (pos < content.size()) {
        Line line;
        line.begin = pos;
        const std::size_t lineBreak = content.find_first_of("\r\n", pos);
        line.end = lineBreak == std::string_view::npos ? content.size() : lineBreak;
        line.next = line.end + lineBreakLength(content, line.end);
        pos = line.next;

        const std::string_view text = trim(content.substr(line.begin, line.end - line.begin));
        const std::size_t closing = text.rfind(']');
        if (text.empty()) {
            line.isBlankLine = true;
        } else if (text.front() == '[' && closing != 0 && closing != std::string_view::npos) {
            // The name lies between the "[" and the last "]", blanks inside them not counting.
            line.isSection = true;
            line.name = trim(text.substr(1, closing - 1));
        } else {
            const std::size_t equals = text.find('=');
            if (equals == std::string_view::npos) {
                line.name = text;
            } else {
                line.name = trim(text.substr(0, equals));
                line.hasValue = true;
                line.value = trim(text.substr(equals + 1));
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Index range [first, last) of the lines inside the first section of that name, or nothing.
struct SectionRange {
    std::size_t header;
    std::size_t first;
    std::size_t last;
};

std::optional<SectionRange> findSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isSection && sameName(lines[i].name, section)) {
            SectionRange range{i, i + 1, i + 1};
            while (range.last < lines.size() && !lines[range.last].isSection) {
                ++range.last;
            }
            return range;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, const SectionRange& range,
                                   std::string_view key) {
    for (std::size_t i = range.first; i < range.last; ++i) {
        if (!lines[i].isBlankLine && sameName(lines[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::uint32_t parseInteger(std::string_view text) {
    text = text.substr(0, integerBufferChars);
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        if (text[i + 1] == 'x') {
            base = 16;
        } else if (text[i + 1] == 'o') {
            base = 8;
        } else if (text[i + 1] == 'b') {
            base = 2;
        }
        if (base != 10) {
            i += 2;
        }
    }
    std::uint32_t total = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        std::uint32_t digit = 99;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'z') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'Z') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        }
        if (digit >= base) {
            break;
        }
        total = total * base + digit; // wraps, as the Windows reader does
    }
    return negative ? 0u - total : total;
}

// The line break the file already uses ("\r\n" in a new file), so that added lines match the
// lines around them.
std::string_view lineBreakOf(std::string_view content) {
    const std::size_t lineBreak = content.find_first_of("\r\n");
    if (lineBreak == std::string_view::npos) {
        return "\r\n";
    }
    return content.substr(lineBreak, lineBreakLength(content, lineBreak));
}

} // namespace

std::optional<std::string> findNarrowValue(std::string_view content, std::string_view section,
                                           std::string_view key) {
    const std::vector<Line> lines = splitLines(content);
    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range) {
        return std::nullopt;
    }
    const std::optional<std::size_t> index = findKey(lines, *range, key);
    if (!index || !lines[*index].hasValue) {
        return std::nullopt;
    }
    std::string_view value = lines[*index].value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::optional<std::string> findValue(std::string_view content, std::string_view section,
                                     std::string_view key) {
    return findNarrowValue(decodeFile(content).text, section, key);
}

namespace {

std::uint32_t integerOf(const std::optional<std::string>& value, std::int32_t defaultValue) {
    if (!value || value->empty()) {
        return static_cast<std::uint32_t>(defaultValue);
    }
    return parseInteger(*value);
}

} // namespace

std::uint32_t readInt(std::string_view content, std::string_view section, std::string_view key,
                      std::int32_t defaultValue) {
    return integerOf(findValue(content, section, key), defaultValue);
}

std::uint32_t readNarrowInt(std::string_view text, std::string_view section, std::string_view key,
                            std::int32_t defaultValue) {
    return integerOf(findNarrowValue(text, section, key), defaultValue);
}

std::string setNarrowValue(std::string_view content, std::string_view section, std::string_view key,
                           std::string_view value) {
    const std::vector<Line> lines = splitLines(content);
    const std::string_view lineBreak = lineBreakOf(content);
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    std::string result;

    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range) {
        result = content;
        if (!result.empty() && result.back() != '\n' && result.back() != '\r') {
            result += lineBreak;
        }
        result.append("[").append(section).append("]").append(lineBreak);
        result.append(keyLine).append(lineBreak);
        return result;
    }

    if (const std::optional<std::size_t> index = findKey(lines, *range, key)) {
        const Line& line = lines[*index];
        // The line keeps its own line break (or none, on a last line).
        result = content.substr(0, line.begin);
        result += keyLine;
        result += content.substr(line.end);
        return result;
    }

    // A new key goes after the last non-blank line of the section (its header at least).
    std::size_t after = range->header;
    for (std::size_t i = range->first; i < range->last; ++i) {
        if (!lines[i].isBlankLine) {
            after = i;
        }
    }
    const Line& anchor = lines[after];
    result = content.substr(0, anchor.next);
    if (anchor.next == anchor.end) { // the anchor is the last line and has no line break
        result += lineBreak;
    }
    result += keyLine;
    result += lineBreak;
    result += content.substr(anchor.next);
    return result;
}

std::string setValue(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view value) {
    FileText file = decodeFile(content);
    file.text = setNarrowValue(file.text, section, key, value);
    return encodeFile(file);
}

} // namespace kv::ini
