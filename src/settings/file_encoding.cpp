/*
 * Converts a settings file between its bytes on disc and the text the program edits, remembering
 * the encoding so it can be written back the same way. A UTF-16 byte order mark decides the path
 * in: marked files become UTF-8, and others pass through byte for byte. Encoding reverses this,
 * putting the mark back and splitting large code points into surrogate pairs.
 */
#include "settings/file_encoding.h"

#include <cstdint>

namespace kv::ini {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Writes one to four bytes by the size of the code point; each byte after the first carries six
// bits. U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUnit(std::string& out, std::uint16_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// The next code point of UTF-8 text at pos, moving pos past it; a byte that does not start a
// valid sequence reads as the replacement character.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    // Needs pos inside the text. The unsigned cast keeps bytes from 0x80 up from turning negative
    // where char is signed.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int continuation = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        code = lead & 0x07;
    } else {
        return replacement;
    }
    // A sequence cut off by the end of the text consumes its lead byte alone, so the loop in
    // encodeFile still moves on.
    if (pos + static_cast<std::size_t>(continuation) > text.size()) {
        return replacement;
    }
    for (int i = 0; i < continuation; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // pos still stands just after the lead, so the bytes that follow are read again on
            // their own: E2 41 42 gives the replacement, then A, then B.
            return replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(continuation);
    return code;
}

} // namespace

FileText decodeFile(std::string_view bytes) {
    FileText file;
    // The marks are compared as char literals, which match the view's elements whether char is
    // signed or not. The size test comes first so that an empty or one-byte file is never indexed.
    if (bytes.size() < 2 || !((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                              (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        // Nothing is checked or converted here; a UTF-8 mark, if there is one, stays in the text.
        file.text = std::string(bytes);
        return file;
    }
    const bool bigEndian = bytes[0] == '\xFE';
    file.encoding = bigEndian ? FileEncoding::utf16BigEndian : FileEncoding::utf16LittleEndian;
    // Whole code units after the mark; an odd last byte is not part of the text.
    const std::size_t units = (bytes.size() - 2) / 2;
    auto unitAt = [&](std::size_t index) {
        const auto first = static_cast<unsigned char>(bytes[2 + 2 * index]);
        const auto second = static_cast<unsigned char>(bytes[3 + 2 * index]);
        return static_cast<std::uint16_t>(bigEndian ? (first << 8) | second
                                                    : (second << 8) | first);
    };
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint16_t unit = unitAt(i);
        // A high surrogate counts only with a low one right after it; the bound on i + 1 is tested
        // before that unit is read.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units && unitAt(i + 1) >= 0xDC00 &&
            unitAt(i + 1) < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i then skips
            // the low half.
            appendUtf8(file.text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            // A surrogate without its partner has no character of its own, so one replacement
            // stands for it.
            appendUtf8(file.text, replacement);
        } else {
            appendUtf8(file.text, unit);
        }
    }
    return file;
}

std::string encodeFile(const FileText& file) {
    if (file.encoding == FileEncoding::narrow) {
        return file.text;
    }
    const bool bigEndian = file.encoding == FileEncoding::utf16BigEndian;
    std::string bytes;
    // Written through appendUnit like any other unit, the mark comes out as FF FE or FE FF, the
    // same pairs decodeFile looks for.
    appendUnit(bytes, 0xFEFF, bigEndian);
    for (std::size_t pos = 0; pos < file.text.size();) {
        const char32_t code = nextCodePoint(file.text, pos);
        if (code >= 0x10000) {
            // The reverse of the pairing in decodeFile: 0x1F600 less 0x10000 is 0xF600, whose top
            // bits give D83D and whose low ten bits give DE00.
            appendUnit(bytes, static_cast<std::uint16_t>(0xD800 + ((code - 0x10000) >> 10)),
                       bigEndian);
            appendUnit(bytes, static_cast<std::uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)),
                       bigEndian);
        } else {
            appendUnit(bytes, static_cast<std::uint16_t>(code), bigEndian);
        }
    }
    return bytes;
}

} // namespace kv::ini
