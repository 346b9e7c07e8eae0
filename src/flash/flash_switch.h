#pragma once
// The Flash switch: turns Flash mode on and off.

namespace kv {

void toggleFlashMode(); // hotkey

} // namespace kv
