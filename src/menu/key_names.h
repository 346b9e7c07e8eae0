#pragma once
// Display names of Windows virtual-key codes, as the menu shows key bindings.
#include <array>
#include <cstdint>

namespace kv {

// One name per virtual-key code 0 to 254, indexed by the code.
extern const std::array<const char*, 255> KeyNameTable;

// The table's name for a code; codes of 255 and above (only a hand-edited settings file holds
// one) give "?".
const char* keyName(std::uint32_t code);

} // namespace kv
