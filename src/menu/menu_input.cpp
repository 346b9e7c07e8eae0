/*
 * Keeps the pad combination's state that menuCommandGiven reads for openClose.
 */
#include "menu/menu_input.h"

namespace kv {

using part::menu_input::record;

void trackPadMenuCombo() {
    if (settings.padMenuCombo == 0) {
        record = part::menu_input::PadCombination{};
        return;
    }
    const bool down = arePadButtonsDown(settings.padMenuCombo);
    record.pressed = down && !record.wasDown;
    // Updated last, since pressed needs the previous tick's value.
    record.wasDown = down;
}

void resetMenuInput() {
    record = part::menu_input::PadCombination{};
}

} // namespace kv
