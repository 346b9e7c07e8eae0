/*
 * Checks the lookup from a key code to the name shown for it, and the table of names itself. Two
 * tests call keyName with hand-picked codes, first ones up to 254 and then ones from 255 up. The
 * last test walks KeyNameTable directly, so it also reaches entries that the picked codes miss.
 */
#include "menu/key_names.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kv {
namespace {

// Names need not be unique, as codes 5 and 6 share one, and "?" also stands for codes between
// named ones, such as 7 and 159.
TEST(KeyNames, SpotChecksAcrossTheTable) {
    const std::pair<std::uint32_t, const char*> cases[] = {{0, "None"},
                                                           {1, "L Button"},
                                                           {5, "X Button"},
                                                           {6, "X Button"},
                                                           {7, "?"},
                                                           {13, "Return"},
                                                           {48, "0 Key"},
                                                           {57, "9 Key"},
                                                           {65, "A"},
                                                           {74, "J"},
                                                           {79, "O"},
                                                           {90, "Z"},
                                                           {96, "Numpad 0"},
                                                           {105, "Numpad 9"},
                                                           {107, "Plus"},
                                                           {109, "Minus"},
                                                           {112, "F1"},
                                                           {116, "F5"},
                                                           {135, "F24"},
                                                           {159, "?"},
                                                           {160, "Shift L"},
                                                           {165, "Menu R"},
                                                           {171, "Favorites Browser"},
                                                           {186, "OEM 1"},
                                                           {191, "OEM Question"},
                                                           {219, "OEM Bracket Open"},
                                                           {226, "OEM Backslash"},
                                                           {253, "Pa 1"},
                                                           {254, "OEM Clear"}};
    for (const auto& [code, name] : cases) {
        EXPECT_STREQ(keyName(code), name) << code;
    }
}

TEST(KeyNames, CodesPastTheTableHaveTheQuestionMark) {
    // 255 comes right after the last named code, 254. A lookup that cut the code to eight bits
    // would turn 256 into 0 and return "None".
    for (std::uint32_t code : {255u, 256u, 300u, 0xFFFFFFFFu}) {
        EXPECT_STREQ(keyName(code), "?") << code;
    }
}

TEST(KeyNames, EveryNameIsShortPrintableAscii) {
    for (const char* name : KeyNameTable) {
        // An assertion that ends the test, because strlen on a null pointer is undefined.
        ASSERT_NE(name, nullptr);
        EXPECT_GE(std::strlen(name), 1u);
        // "Favorites Browser" is exactly 17 characters long, so the limit has no slack for it.
        EXPECT_LE(std::strlen(name), 17u);
        for (const char* c = name; *c; ++c) {
            // Accepts 0x20 to 0x7e. A byte of 0x80 or more fails either way: it is negative where
            // char is signed and above 0x7f where it is not.
            EXPECT_TRUE(*c >= 0x20 && *c < 0x7f) << name;
        }
    }
}

} // namespace
} // namespace kv
