#pragma once
// Rebinding a hotkey from the Key Settings page: the item waits for the next key pressed.

#include "base/owned.h"

namespace kv {

struct PageRow;

namespace part::key_capture {

struct KeyCapture {
    bool active = false;
};

inline constinit Owned<KeyCapture> owned;
inline constexpr KeyCapture& record = writable(owned);

} // namespace part::key_capture

// A key item's action: the row's binding is the one to set. The row then reads, for example,
// "Toggle Slowmo: ><" until a key is taken (handleKeyCapture).
void startKeyCapture(const PageRow& row);
// Every tick while a key capture is under way: binds the key pressed.
void handleKeyCapture();
// Whether a key capture is under way: the hotkeys then rest.
inline bool keyCaptureActive() {
    return part::key_capture::owned->active;
}
// No capture under way, as at load.
void resetKeyCapture();

} // namespace kv
