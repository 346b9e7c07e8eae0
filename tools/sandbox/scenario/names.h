#pragma once
// The names a scenario file uses for keys, controller buttons and game controls.
#include <cstdint>
#include <optional>
#include <string>

namespace kv::sandbox {

// A key by the name the menu shows ("Numpad 8", "J", "Plus"; any case) or by its code, decimal
// or 0x hexadecimal, 1 to 254.
std::optional<std::uint32_t> keyCode(const std::string& name);

// Controller buttons joined with '+' ("dpad-down", "a+b", "right-thumb"), or a mask in decimal or
// hexadecimal; the XInput button mask.
std::optional<std::uint32_t> padButtons(const std::string& names);
// The buttons of a mask by name, joined with '+'.
std::string padButtonNames(std::uint32_t mask);

struct ControlName {
    std::int32_t group = 0;
    std::int32_t control = 0;
};
// A game control Flash mode reads: "sprint", "forward", "left", "right", or "GROUP:CONTROL".
std::optional<ControlName> gameControl(const std::string& name);

// A whole decimal integer (optionally signed), nothing else on the text.
std::optional<std::int32_t> wholeNumber(const std::string& text);
// A decimal number with an optional fraction and sign.
std::optional<float> realNumber(const std::string& text);

} // namespace kv::sandbox
