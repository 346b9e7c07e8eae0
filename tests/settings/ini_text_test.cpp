// The portable INI reader and writer, as before/after tables.
#include "settings/ini_text.h"

#include "case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kv::ini {
namespace {

// Each row pairs a whole file's text with one lookup in it. The row goes through readInt with a
// fixed default, so expected is either the parsed number or that default.
struct ReadCase {
    const char* name;
    const char* content;
    const char* section;
    const char* key;
    // Unsigned, because a negative value comes back wrapped to 32 bits: -5 is 4294967296 - 5 =
    // 0xFFFFFFFB.
    std::uint32_t expected;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as ReadCase.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

// The default of 77 is not stored under a key in any row. A result of 77 therefore means that no
// value was found, while 0 means that a value was there but did not begin with a number.
TEST_P(IniReadTest, ReadsLikeTheWindowsReader) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(readInt(c.content, c.section, c.key, 77), c.expected) << c.name;
}

// Rows that differ in one detail mark the borders. "Timescale=" gives the default 77, but
// "Timescale=abc" gives 0. 4294967297 is 2^32 + 1 and wraps to 1. "4\r9" reads as 4 because the
// lone CR puts the 9 on a line of its own. In the 29-character row, 27 zeros leave room for two
// more digits, so 12345 is cut to 12. Both 0xaF and 0xAf are 10 * 16 + 15 = 175, which covers
// either letter case at each end of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"plain", "[Saved]\nTimescale=40\n", "Saved", "Timescale", 40},
        ReadCase{"names ignore case", "[saved]\ntimeSCALE=41\n", "Saved", "Timescale", 41},
        ReadCase{"blanks around the equals sign", "[Saved]\n  Timescale \t=  42  \n", "Saved",
                 "Timescale", 42},
        ReadCase{"CRLF", "[Saved]\r\nTimescale=43\r\n", "Saved", "Timescale", 43},
        ReadCase{"CR alone ends a line", "[Saved]\rTimescale=48\r", "Saved", "Timescale", 48},
        ReadCase{"CR inside a value ends it", "[Saved]\r\nTimescale=4\r9\r\n", "Saved", "Timescale",
                 4},
        ReadCase{"blanks inside the brackets", "[ Saved\t]\nTimescale=49\n", "Saved", "Timescale",
                 49},
        ReadCase{"text after the closing bracket", "[Saved] old\nTimescale=50\n", "Saved",
                 "Timescale", 50},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF[Saved]\nTimescale=44\n", "Saved", "Timescale",
                 44},
        ReadCase{"no final line break", "[Saved]\nTimescale=45", "Saved", "Timescale", 45},
        ReadCase{"digits then junk", "[Saved]\nTimescale=12abc\n", "Saved", "Timescale", 12},
        ReadCase{"no digits", "[Saved]\nTimescale=abc\n", "Saved", "Timescale", 0},
        ReadCase{"negative", "[Saved]\nTimescale=-5\n", "Saved", "Timescale", 0xFFFFFFFBu},
        ReadCase{"hexadecimal prefix", "[Saved]\nTimescale=0x10\n", "Saved", "Timescale", 16},
        ReadCase{"hexadecimal letters", "[Saved]\nTimescale=0xaF\n", "Saved", "Timescale", 175},
        ReadCase{"hexadecimal letters at both ends", "[Saved]\nTimescale=0xAf\n", "Saved",
                 "Timescale", 175},
        ReadCase{"octal prefix", "[Saved]\nTimescale=0o17\n", "Saved", "Timescale", 15},
        ReadCase{"binary prefix", "[Saved]\nTimescale=0b101\n", "Saved", "Timescale", 5},
        ReadCase{"wraps in 32 bits", "[Saved]\nTimescale=4294967297\n", "Saved", "Timescale", 1},
        ReadCase{"empty value gives the default", "[Saved]\nTimescale=\n", "Saved", "Timescale",
                 77},
        ReadCase{"missing key", "[Saved]\nOther=1\n", "Saved", "Timescale", 77},
        ReadCase{"missing section", "[Keys]\nTimescale=1\n", "Saved", "Timescale", 77},
        ReadCase{"key outside its section", "Timescale=1\n[Saved]\n", "Saved", "Timescale", 77},
        ReadCase{"same key name in another section", "[Keys]\nMenu=79\n[Menu]\nUp=104\n", "Menu",
                 "Up", 104},
        ReadCase{"first of two equal keys", "[Saved]\nTimescale=1\nTimescale=2\n", "Saved",
                 "Timescale", 1},
        ReadCase{"quoted value", "[Saved]\nTimescale=\"46\"\n", "Saved", "Timescale", 46},
        ReadCase{"comment lines", "; note\n[Saved]\n; Timescale=1\nTimescale=47\n", "Saved",
                 "Timescale", 47},
        ReadCase{"only the first 29 characters of a value count",
                 "[Saved]\nTimescale=00000000000000000000000000012345\n", "Saved", "Timescale", 12},
        ReadCase{"empty file", "", "Saved", "Timescale", 77}),
    test::NamedCase{});

// Both before and after are complete file texts, so a row also pins down what a write must leave
// alone: comments, blank lines, other sections and the kind of line break.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// Without this overload GoogleTest would print the raw bytes of the struct, which are pointers and
// say nothing about the row.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

// setValue works from text to text, so no file on disk is involved. The result is compared byte
// for byte.
TEST_P(IniWriteTest, ChangesOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    // Comparing with a const char* ends at the first zero byte. That suits these narrow texts, but
    // UTF-16 text is full of zero bytes and needs the std::string comparisons of the tests further
    // down.
    EXPECT_EQ(setValue(c.before, c.section, c.key, c.value), c.after) << c.name;
}

// An empty file gets CRLF, and any other keeps the break it already uses. A replaced line is
// rebuilt from the caller's key and value, so "  timescale = 5 " becomes "Timescale=40", while the
// header "[saved]" keeps its spelling. Text added after an unfinished last line first completes
// that line: "A=5" becomes "A=5\nTimescale=6\n". Replacing an unfinished last line adds no break.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        WriteCase{"new file", "", "Saved", "Timescale", "40", "[Saved]\r\nTimescale=40\r\n"},
        WriteCase{"replaced where it stands",
                  "; mine\r\n[saved]\r\n  timescale = 5 \r\nOther=1\r\n", "Saved", "Timescale",
                  "40", "; mine\r\n[saved]\r\nTimescale=40\r\nOther=1\r\n"},
        WriteCase{"new key goes to the end of its section, before blank lines",
                  "[Keys]\nMenu=79\n\n[Saved]\nTimescale=5\n", "Keys", "Faster", "109",
                  "[Keys]\nMenu=79\nFaster=109\n\n[Saved]\nTimescale=5\n"},
        WriteCase{"new section at the end of a file without a final line break", "[Keys]\nMenu=79",
                  "Saved", "Timescale", "1", "[Keys]\nMenu=79\n[Saved]\nTimescale=1\n"},
        WriteCase{"key in the right one of two sections", "[Keys]\nMenu=79\n[Menu]\nUp=104\n",
                  "Menu", "Up", "8", "[Keys]\nMenu=79\n[Menu]\nUp=8\n"},
        WriteCase{"last line without a break keeps having none", "[Saved]\nTimescale=5", "Saved",
                  "Timescale", "6", "[Saved]\nTimescale=6"},
        WriteCase{"new key after a last line without a break", "[Saved]\nA=5", "Saved", "Timescale",
                  "6", "[Saved]\nA=5\nTimescale=6\n"},
        WriteCase{"CR-only file: a new key ends with CR", "[Keys]\rMenu=79\r", "Keys", "Faster",
                  "109", "[Keys]\rMenu=79\rFaster=109\r"},
        WriteCase{"CR-only file: replaced where it stands", "[Saved]\rTimescale=5\r[Keys]\r",
                  "Saved", "Timescale", "6", "[Saved]\rTimescale=6\r[Keys]\r"},
        WriteCase{"CR-only file: a new section ends with CR", "[Keys]\rMenu=79\r", "Saved",
                  "Timescale", "1", "[Keys]\rMenu=79\r[Saved]\rTimescale=1\r"},
        WriteCase{"section with blanks inside its brackets", "[ Saved ]\r\nTimescale=5\r\n",
                  "Saved", "Timescale", "6", "[ Saved ]\r\nTimescale=6\r\n"},
        WriteCase{"byte-order mark kept", "\xEF\xBB\xBF[Saved]\r\nTimescale=5\r\n", "Saved",
                  "Timescale", "6", "\xEF\xBB\xBF[Saved]\r\nTimescale=6\r\n"}),
    test::NamedCase{});

// A narrow ASCII text as UTF-16 bytes, with a byte-order mark unless told otherwise.
std::string utf16(std::string_view text, bool bigEndian, bool byteOrderMark = true) {
    // The mark is U+FEFF written in the file's own byte order: FE FF for big-endian, FF FE for
    // little-endian.
    std::string bytes = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char c : text) {
        // An ASCII character has a zero high byte, and the byte order decides which half comes
        // first: 'S' is 00 53 in big-endian and 53 00 in little-endian.
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

TEST(IniUtf16, AFileWithAUtf16ByteOrderMarkIsReadAsUtf16) {
    for (bool bigEndian : {false, true}) {
        const std::string file = utf16("[Saved]\r\nTimescale=40\r\n", bigEndian);
        // The streamed flag tells which of the two byte orders failed.
        EXPECT_EQ(readInt(file, "Saved", "Timescale", 77), 40u) << bigEndian;
    }
    // Without the mark the bytes are narrow text in which no name matches.
    EXPECT_EQ(readInt(utf16("[Saved]\r\nTimescale=40\r\n", false, false), "Saved", "Timescale", 77),
              77u);
}

TEST(IniUtf16, AWriteKeepsTheFileUtf16InItsByteOrder) {
    for (bool bigEndian : {false, true}) {
        const std::string before = utf16("[Saved]\r\nTimescale=5\r\n", bigEndian);
        EXPECT_EQ(setValue(before, "Saved", "Timescale", "6"),
                  utf16("[Saved]\r\nTimescale=6\r\n", bigEndian))
            << bigEndian;
        // A file that holds nothing but the mark counts as empty: it gets CRLF like a new file,
        // yet keeps its mark and byte order.
        EXPECT_EQ(setValue(utf16("", bigEndian), "Keys", "Menu", "79"),
                  utf16("[Keys]\r\nMenu=79\r\n", bigEndian))
            << bigEndian;
    }
}

TEST(IniUtf16, LettersOutsideAsciiSurviveAWrite) {
    // "; é 文 😀" then a key: two-byte, three-byte and four-byte (surrogate pair) letters.
    static const char bytes[] = "\xFF\xFE;\0 \0\xE9\0 \0\x87\x65 \0\x3D\xD8\x00\xDE\r\0\n\0"
                                "[\0S\0]\0\r\0\n\0k\0=\0"
                                "1\0\r\0\n\0";
    // The explicit length keeps the zero bytes, since a plain conversion would stop right after
    // the first ';'. The 1 is subtracted for the literal's own terminator. The literal is split
    // before its "1" because "\0" followed directly by that digit would be read as the single
    // octal escape \01.
    const std::string before(bytes, sizeof bytes - 1);
    std::string after = before;
    // The file ends in six bytes, 1 00 0D 00 0A 00, so the two bytes at size - 6 are the old
    // value. The length of 2 keeps the zero half of the new one.
    after.replace(after.size() - 6, 2, std::string("2\0", 2));
    EXPECT_EQ(setValue(before, "S", "k", "2"), after);
}

// An optional tells the two cases apart: a line without '=' is not a key at all, while
// "Timescale=" is a key whose value is the empty string. readInt gives its default for the second
// case too, so the difference shows here.
TEST(IniFindValue, AKeyWithoutAnEqualsSignOrAnEmptyValue) {
    EXPECT_EQ(findValue("[Saved]\nTimescale\n", "Saved", "Timescale"), std::nullopt);
    EXPECT_EQ(findValue("[Saved]\nTimescale=\n", "Saved", "Timescale"), std::string());
}

TEST(IniRoundTrip, EveryWrittenValueReadsBack) {
    // The bytes before the first section are neither a known mark nor plain ASCII, and they must
    // pass through each write unchanged.
    std::string file = "junk \x01\x02\xff line\n[Options]\n;comment\n";
    const char* keys[] = {"Volume", "Slowmo Step", "Particle FX"};
    std::int32_t value = -3;
    for (const char* key : keys) {
        // Each write takes the previous result as its input, so a later key that damaged an
        // earlier one would show in the reads below. The values are -3, 47 and 97.
        file = setValue(file, "Options", key, std::to_string(value));
        value += 50;
    }
    // -3 comes back as 4294967293, and the cast turns it into a signed number again.
    EXPECT_EQ(static_cast<std::int32_t>(readInt(file, "Options", "Volume", 0)), -3);
    EXPECT_EQ(readInt(file, "Options", "Slowmo Step", 0), 47u);
    EXPECT_EQ(readInt(file, "Options", "Particle FX", 0), 97u);
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with check.
    EXPECT_EQ(file.rfind("junk \x01\x02\xff line\n", 0), 0u);
}

} // namespace
} // namespace kv::ini
