#include "display/key_capture.h"

#include "core/input.h"
#include "core/state.h"
#include "display/draw.h"
#include "display/key_bindings.h"
#include "display/menu.h"
#include "settings/settings.h"

namespace kv {

namespace {

// Codes 254 and above are never taken.
constexpr std::uint32_t lastCapturedCode = 253;

void takeKey(std::uint32_t code) {
    const KeyBindingId target = state.keyCaptureTarget;
    playFrontendSound("SELECT");
    boundKey(target) = code;
    // The row can be captured again.
    replaceSelectedItem(keyItemLabelFor(target, code), false, startKeyCapture,
                        static_cast<std::int32_t>(target));
    saveSettings();
    state.keyCaptureActive = false;
    // The press that was captured is spent: the key acts only once released and pressed again.
    spendKeyPress(code);
}

} // namespace

void startKeyCapture(std::int32_t bindingId) {
    if (!isKeyBinding(bindingId)) {
        return; // only the six key items carry this action
    }
    const auto target = static_cast<KeyBindingId>(bindingId);
    // Enter on the waiting row does nothing but its sound.
    replaceSelectedItem(keyCaptureLabel(target), false, nullptr, 0);
    state.keyCaptureActive = true;
    state.keyCaptureTarget = target;
}

void handleKeyCapture() {
    // Only startKeyCapture starts a capture, always with a binding; without one there is nothing
    // to set, so the capture ends.
    if (!isKeyBinding(static_cast<std::int32_t>(state.keyCaptureTarget))) {
        state.keyCaptureActive = false;
        return;
    }
    // The whole scan runs even after a key is taken, so that of several keys held together the
    // highest code is the one left bound. The enter key that started the capture holds it back
    // until it is released.
    for (std::uint32_t code = 0; code <= lastCapturedCode; ++code) {
        if (!isKeyHeld(code) || isKeyHeld(settings.menuKeyEnter)) {
            continue;
        }
        takeKey(code);
    }
}

} // namespace kv
