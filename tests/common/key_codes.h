#pragma once
// The Windows virtual-key codes the tests press, by the key's name. The default bindings are the
// built-in settings: J slow motion, keypad plus and minus slower and faster, O menu, F5 indicator,
// Z Flash mode; keypad 8, 2, 4, 6 and Return drive the menu.
#include <cstdint>

namespace kv::test::vk {

inline constexpr std::uint32_t enter = 13;
inline constexpr std::uint32_t space = 32;
inline constexpr std::uint32_t a = 65;
inline constexpr std::uint32_t j = 74; // slow motion on and off
inline constexpr std::uint32_t k = 75;
inline constexpr std::uint32_t m = 77;
inline constexpr std::uint32_t o = 79;            // the menu
inline constexpr std::uint32_t z = 90;            // Flash mode
inline constexpr std::uint32_t numpad2 = 98;      // menu down
inline constexpr std::uint32_t numpad4 = 100;     // menu left
inline constexpr std::uint32_t numpad6 = 102;     // menu right
inline constexpr std::uint32_t numpad8 = 104;     // menu up
inline constexpr std::uint32_t numpadPlus = 107;  // slower
inline constexpr std::uint32_t numpadMinus = 109; // faster
inline constexpr std::uint32_t f1 = 112;
inline constexpr std::uint32_t f2 = 113;
inline constexpr std::uint32_t f5 = 116; // the indicator
inline constexpr std::uint32_t f7 = 118;

} // namespace kv::test::vk
