// The file encodings: UTF-16 code points at the edges of each UTF-8 length, both ways, and narrow
// files whose first bytes look like half a byte-order mark.
#include "settings/file_encoding.h"
#include "settings/ini_text.h"

#include "case_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::ini {
namespace {

struct CodePointCase {
    const char* name;
    // A std::string, not a char pointer, because many code units contain a zero byte.
    std::string utf16LittleEndian; // the code point's UTF-16 code units, low byte first
    std::string utf8;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const CodePointCase& c, std::ostream* out) {
    *out << c.name;
}

class CodePointEdgeTest : public ::testing::TestWithParam<CodePointCase> {};

// The same code units with the bytes of each unit swapped.
std::string bigEndian(const std::string& littleEndian) {
    std::string swapped = littleEndian;
    // Steps unit by unit, so a surrogate pair keeps its order and only the bytes within each half
    // change places: 00 D8 00 DC becomes D8 00 DC 00.
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) {
        std::swap(swapped[i], swapped[i + 1]);
    }
    return swapped;
}

TEST_P(CodePointEdgeTest, DecodesToItsUtf8Bytes) {
    const CodePointCase& c = GetParam();
    // The two bytes in front are the byte-order mark. It selects the encoding and must not turn up
    // in the decoded text.
    const FileText little = decodeFile("\xFF\xFE" + c.utf16LittleEndian);
    EXPECT_EQ(little.encoding, FileEncoding::utf16LittleEndian);
    EXPECT_EQ(little.text, c.utf8);
    const FileText big = decodeFile("\xFE\xFF" + bigEndian(c.utf16LittleEndian));
    EXPECT_EQ(big.encoding, FileEncoding::utf16BigEndian);
    EXPECT_EQ(big.text, c.utf8);
}

TEST_P(CodePointEdgeTest, EncodesBackToItsCodeUnits) {
    const CodePointCase& c = GetParam();
    // The text holds no mark, so encoding has to put the one of its byte order back in front.
    EXPECT_EQ(encodeFile({FileEncoding::utf16LittleEndian, c.utf8}),
              "\xFF\xFE" + c.utf16LittleEndian);
    EXPECT_EQ(encodeFile({FileEncoding::utf16BigEndian, c.utf8}),
              "\xFE\xFF" + bigEndian(c.utf16LittleEndian));
}

// Code units with a zero byte are given with an explicit length, since a plain literal would end
// at the zero. U+10000 is the first code point that needs a surrogate pair, D800 DC00, stored low
// byte first as 00 D8 00 DC.
INSTANTIATE_TEST_SUITE_P(
    Edges, CodePointEdgeTest,
    ::testing::Values(
        CodePointCase{"U 007F last one byte", std::string("\x7F\x00", 2), "\x7F"},
        CodePointCase{"U 0080 first two bytes", std::string("\x80\x00", 2), "\xC2\x80"},
        CodePointCase{"U 07FF last two bytes", "\xFF\x07", "\xDF\xBF"},
        CodePointCase{"U 0800 first three bytes", std::string("\x00\x08", 2), "\xE0\xA0\x80"},
        CodePointCase{"U D7FF last before the surrogates", "\xFF\xD7", "\xED\x9F\xBF"},
        CodePointCase{"U E000 first after the surrogates", std::string("\x00\xE0", 2),
                      "\xEE\x80\x80"},
        CodePointCase{"U FFFF last three bytes", "\xFF\xFF", "\xEF\xBF\xBF"},
        CodePointCase{"U 10000 first four bytes", std::string("\x00\xD8\x00\xDC", 4),
                      "\xF0\x90\x80\x80"},
        CodePointCase{"U 10FFFF last code point", "\xFF\xDB\xFF\xDF", "\xF4\x8F\xBF\xBF"}),
    test::NamedCase{});

struct NarrowCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const NarrowCase& c, std::ostream* out) {
    *out << c.name;
}

class HalfAMarkTest : public ::testing::TestWithParam<NarrowCase> {};

// Only both bytes of a mark make a file UTF-16: these files are narrow text, read and written
// byte for byte.
TEST_P(HalfAMarkTest, IsNarrowTextWithItsKeys) {
    const NarrowCase& c = GetParam();
    const FileText file = decodeFile(c.bytes);
    EXPECT_EQ(file.encoding, FileEncoding::narrow);
    EXPECT_EQ(file.text, c.bytes);
    // The default of 77 differs from the stored 40, so getting 40 proves the section and key were
    // found after the odd first line.
    EXPECT_EQ(readInt(c.bytes, "Saved", "Timescale", 77), 40u);
    // Every case ends in "40" and a line break, four bytes. Cutting them off leaves "Timescale=",
    // to which the new value and line break are added; all the bytes before, the odd ones
    // included, must stay as they were.
    EXPECT_EQ(setValue(c.bytes, "Saved", "Timescale", "6"),
              c.bytes.substr(0, c.bytes.size() - 4) + "6\r\n");
}

// The cases put each byte of a mark alone in first or second place, or double it, so a decoder
// that checks only one of the two positions fails on at least one of them.
INSTANTIATE_TEST_SUITE_P(
    Narrow, HalfAMarkTest,
    ::testing::Values(NarrowCase{"first byte FF", "\xFF\r\n[Saved]\r\nTimescale=40\r\n"},
                      NarrowCase{"second byte FE", "x\xFE\r\n[Saved]\r\nTimescale=40\r\n"},
                      NarrowCase{"first byte FE", "\xFE\r\n[Saved]\r\nTimescale=40\r\n"},
                      NarrowCase{"second byte FF", "x\xFF\r\n[Saved]\r\nTimescale=40\r\n"},
                      NarrowCase{"FF FF", "\xFF\xFF\r\n[Saved]\r\nTimescale=40\r\n"},
                      NarrowCase{"FE FE", "\xFE\xFE\r\n[Saved]\r\nTimescale=40\r\n"}),
    test::NamedCase{});

TEST(OneByteFileTest, IsNarrow) {
    // One byte is too short for a mark, even when it is the first byte of one, and must come back
    // unchanged.
    for (const char* bytes : {"\xFF", "\xFE"}) {
        const FileText file = decodeFile(bytes);
        EXPECT_EQ(file.encoding, FileEncoding::narrow);
        EXPECT_EQ(file.text, bytes);
    }
}

} // namespace
} // namespace kv::ini
