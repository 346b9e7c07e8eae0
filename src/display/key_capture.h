#pragma once
// Rebinding a hotkey from the Key Settings page: the item waits for the next key pressed.
#include <cstdint>

namespace kv {

// A key item's action: its argument is the KeyBindingId to set. The row then reads, for example,
// "Toggle Slowmo: ><" until a key is taken (handleKeyCapture, tick step 11).
void startKeyCapture(std::int32_t bindingId);
// Tick step 11, while a key capture is under way: binds the key pressed.
void handleKeyCapture();

} // namespace kv
