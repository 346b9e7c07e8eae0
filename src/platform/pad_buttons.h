#pragma once
// XInput's button bits, as the controller's button word and every button mask in the settings
// file hold them.
#include <cstdint>

namespace kv::pad {

inline constexpr std::uint32_t dpadUp = 0x0001;
inline constexpr std::uint32_t dpadDown = 0x0002;
inline constexpr std::uint32_t dpadLeft = 0x0004;
inline constexpr std::uint32_t dpadRight = 0x0008;
inline constexpr std::uint32_t start = 0x0010;
inline constexpr std::uint32_t back = 0x0020;
inline constexpr std::uint32_t leftThumb = 0x0040;
inline constexpr std::uint32_t rightThumb = 0x0080;
inline constexpr std::uint32_t leftShoulder = 0x0100;
inline constexpr std::uint32_t rightShoulder = 0x0200;
inline constexpr std::uint32_t a = 0x1000;
inline constexpr std::uint32_t b = 0x2000;
inline constexpr std::uint32_t x = 0x4000;
inline constexpr std::uint32_t y = 0x8000;

} // namespace kv::pad
