/*
 * Turns the words of a scenario line into codes, masks and numbers. A reader gives an empty
 * optional for text it can't read in full, which the parser turns into an error for that line.
 * Keys and pad buttons are tried as a number first and looked up by name only after that.
 */
#include "scenario/names.h"

#include "menu/key_names.h"
#include "platform/pad_buttons.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace kv::sandbox {

namespace {

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// can hold for non-ASCII text.
std::string lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// A code written as a number: decimal, or hexadecimal after 0x.
std::optional<std::uint32_t> codeNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // "0x" with no digits isn't taken as hexadecimal; it is read as decimal, stops at the x and is
    // refused below.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    // Text left over after the digits ("12a") is refused, as is a value too large for 32 bits.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

struct PadButton {
    const char* name;
    std::uint32_t mask;
};

// The order of the rows is the order in which padButtonNames lists the buttons. Names must be
// lower case, as padButtons lowers its input before comparing.
constexpr std::array<PadButton, 14> padButtonTable{{
    {"dpad-up", pad::dpadUp},
    {"dpad-down", pad::dpadDown},
    {"dpad-left", pad::dpadLeft},
    {"dpad-right", pad::dpadRight},
    {"start", pad::start},
    {"back", pad::back},
    {"left-thumb", pad::leftThumb},
    {"right-thumb", pad::rightThumb},
    {"left-shoulder", pad::leftShoulder},
    {"right-shoulder", pad::rightShoulder},
    {"a", pad::a},
    {"b", pad::b},
    {"x", pad::x},
    {"y", pad::y},
}};

} // namespace

// Text made of digits is a code and never reaches the table: "8" gives code 8, not a key named 8.
// A number outside 1 to 254 fails at once rather than being tried as a name.
std::optional<std::uint32_t> keyCode(const std::string& name) {
    if (const std::optional<std::uint32_t> code = codeNumber(name)) {
        if (*code >= 1 && *code <= 254) {
            return code;
        }
        return std::nullopt;
    }
    const std::string wanted = lowered(name);
    if (wanted == "?") {
        return std::nullopt;
    }
    // The index in the table is the key code, so the search starts at 1. Where two codes share a
    // name, the lower one wins.
    for (std::uint32_t code = 1; code < KeyNameTable.size(); ++code) {
        if (lowered(KeyNameTable[code]) == wanted) {
            return code;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> padButtons(const std::string& names) {
    if (const std::optional<std::uint32_t> mask = codeNumber(names)) {
        return *mask > 0 && *mask <= 0xFFFF ? mask : std::nullopt;
    }
    std::uint32_t mask = 0;
    std::size_t start = 0;
    // "a+b" yields "a" from position 0, then "b" from position 2. The test is <= so that an empty
    // last part, as in "a+" or an empty text, is still looked up, not found and refused.
    while (start <= names.size()) {
        const std::size_t plus = names.find('+', start);
        const std::string part =
            lowered(names.substr(start, plus == std::string::npos ? plus : plus - start));
        bool found = false;
        for (const PadButton& button : padButtonTable) {
            if (part == button.name) {
                mask |= button.mask;
                found = true;
            }
        }
        if (!found) {
            return std::nullopt;
        }
        if (plus == std::string::npos) {
            break;
        }
        start = plus + 1;
    }
    return mask;
}

// Bits without a row in the table are left out, and a mask of 0 gives an empty text.
std::string padButtonNames(std::uint32_t mask) {
    std::string out;
    for (const PadButton& button : padButtonTable) {
        if ((mask & button.mask) != 0) {
            out += (out.empty() ? "" : "+") + std::string(button.name);
        }
    }
    return out;
}

std::optional<ControlName> gameControl(const std::string& name) {
    const std::string wanted = lowered(name);
    if (wanted == "sprint") {
        return ControlName{1, 21};
    }
    if (wanted == "forward") {
        return ControlName{2, 32};
    }
    if (wanted == "left") {
        return ControlName{2, 34};
    }
    if (wanted == "right") {
        return ControlName{2, 9};
    }
    const std::size_t colon = wanted.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    // "2:32" becomes group 2, control 32. An empty side or a second colon makes wholeNumber fail,
    // so the name is refused.
    const std::optional<std::int32_t> group = wholeNumber(wanted.substr(0, colon));
    const std::optional<std::int32_t> control = wholeNumber(wanted.substr(colon + 1));
    if (!group || !control || *group < 0 || *control < 0) {
        return std::nullopt;
    }
    return ControlName{*group, *control};
}

std::optional<std::int32_t> wholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> realNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // strtof reads "inf", "nan" and hexadecimal too; a scenario only ever means plain decimals.
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+') {
            return std::nullopt;
        }
    }
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The character check lets "1.2.3" or a lone "-" through; strtof stops early on these, and the
    // comparison refuses them.
    if (end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace kv::sandbox
