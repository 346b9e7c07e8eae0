// A line of HUD text in a fixed buffer: numbers as the C library's "%d" and "%f" write them, and a
// line longer than its buffer cut, never overrun.
#include "hud/text_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kv::test {
namespace {

TEST(TextLine, WritesNumbersAsPrintfDoes) {
    struct Case {
        double value;
        const char* fixed;
    };
    const Case cases[] = {
        {0.0, "0.000000"},
        {-0.0, "-0.000000"},
        {1.5, "1.500000"},
        {-273.15, "-273.150000"},
        {0.0000004, "0.000000"},
        {0.0000006, "0.000001"}, // rounded, as %f rounds
        {static_cast<double>(3.1415927f), "3.141593"},
        {static_cast<double>(std::numeric_limits<float>::max()),
         "340282346638528859811704183484516925440.000000"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        TextLine<64> line;
        line.fixed(c.value);
        EXPECT_STREQ(line.c_str(), c.fixed) << c.value;
    }
    TextLine<32> integers;
    integers.integer(-2147483648LL).text(" ").integer(4294967295LL);
    EXPECT_STREQ(integers.c_str(), "-2147483648 4294967295");
}

TEST(TextLine, ALineLongerThanItsBufferIsCut) {
    TextLine<12> line;
    line.text("Slowmo: ").integer(100).text(" %");
    EXPECT_STREQ(line.c_str(), "Slowmo: 100");
    TextLine<8> number;
    number.text("x").integer(123456789);
    EXPECT_STREQ(number.c_str(), "x") << "a number that does not fit is left out whole";
}

} // namespace
} // namespace kv::test
