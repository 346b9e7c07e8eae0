#pragma once
// What the live window's keys and controller buttons are to the plug-in.
#include <cstdint>
#include <optional>

namespace kv::sandbox {

// The Windows virtual-key code of an SDL scancode, when the plug-in could know the key.
std::optional<std::uint32_t> virtualKey(int scancode);
// The XInput button mask of an SDL game-controller button, 0 for one XInput lacks.
std::uint16_t xinputButton(int controllerButton);

} // namespace kv::sandbox
