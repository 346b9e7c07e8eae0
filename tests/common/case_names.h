#pragma once
// Names for the cases of parameterised suites, so that the test log and a failure name the case.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

namespace kv::test {

// A case's own words as a test name: letters and digits stay, everything else becomes '_'.
inline std::string caseName(std::string words) {
    for (char& ch : words) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return words;
}

// A signed number as part of a test name: "42", "Minus4".
inline std::string numberName(std::int64_t value) {
    return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

// The name generator of suites whose cases carry their own `name`.
struct NamedCase {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.name);
    }
};

} // namespace kv::test
