#include "menu/key_capture.h"

#include "core/frontend_sound.h"
#include "core/input.h"
#include "menu/key_bindings.h"
#include "menu/menu.h"
#include "menu/menu_input.h"
#include "menu/page_rows.h"
#include "settings/settings.h"

namespace kv {

using part::key_capture::record;

namespace {

// Codes 254 and above are never taken.
constexpr std::uint32_t lastCapturedCode = 253;

// The key row of the last capture started; it stays set once the capture is over, so every key
// of the last scan goes to it.
const PageRow* target = nullptr;

void takeKey(std::uint32_t code) {
    const PageRow& row = *target;
    playFrontendSound("SELECT");
    rebindKey(boundSetting(row.binding), code);
    // The row can be captured again.
    replaceSelectedItem(MenuItem{keyItemLabelFor(row.binding, code), &row});
    record.active = false;
    // The press that was captured is spent: the key acts only once released and pressed again.
    spendKeyPress(code);
}

} // namespace

void startKeyCapture(const PageRow& row) {
    if (boundSetting(row.binding) == nullptr) {
        return; // only the six key items carry this action
    }
    // Enter on the waiting row does nothing but its sound.
    replaceSelectedItem(MenuItem{keyCaptureLabel(row.binding), &row, true});
    record.active = true;
    target = &row;
}

void handleKeyCapture() {
    if (target == nullptr) {
        record.active = false;
        return;
    }
    // The whole scan runs even after a key is taken, so that of several keys held together the
    // highest code is the one left bound. The enter command that started the capture holds it
    // back until it is released.
    for (std::uint32_t code = 0; code <= lastCapturedCode; ++code) {
        if (!isKeyHeld(code) || menuCommandGiven(MenuCommand::enter)) {
            continue;
        }
        takeKey(code);
    }
}

void resetKeyCapture() {
    record.active = false;
    target = nullptr;
}

} // namespace kv
