/*
 * Translates SDL's numbers for keys and controller buttons into the Windows numbers that the
 * host's keyboard handler and pad state take. Both functions are lookups without state, called
 * from LiveWindow::pollEvents as each event arrives. A key without a match gives an empty optional
 * and is not handed on as a key event; a button without a match gives mask 0, which changes no bit
 * of the pad.
 */
#include "live/keys.h"

#include "platform/pad_buttons.h"

#include <SDL.h>

namespace kv::sandbox {

// A scancode names a key's place on the keyboard, not the letter the current layout gives it, so
// the key in the US Q position yields 'Q' on a French layout too. Runs that are consecutive in
// both numberings go by offset; the switch takes the rest.
std::optional<std::uint32_t> virtualKey(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return 'A' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_A);
    }
    // 0 cannot join this range: SDL numbers it after 9, while the character '0' comes before '1'.
    // The keypad's 0 stands apart for the same reason.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return '1' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_1);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return 112 + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_F1);
    }
    // Keypad 8 gives 97 + 7 = 104, whatever the state of Num Lock.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return 97 + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_KP_1);
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        return '0';
    case SDL_SCANCODE_KP_0:
        return 96;
    case SDL_SCANCODE_KP_MULTIPLY:
        return 106;
    case SDL_SCANCODE_KP_PLUS:
        return 107;
    case SDL_SCANCODE_KP_MINUS:
        return 109;
    case SDL_SCANCODE_KP_PERIOD:
        return 110;
    case SDL_SCANCODE_KP_DIVIDE:
        return 111;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return 13;
    case SDL_SCANCODE_BACKSPACE:
        return 8;
    case SDL_SCANCODE_TAB:
        return 9;
    // Left and right share one code, here and for Ctrl and Alt, so the receiver cannot tell the
    // sides apart.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return 16;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return 17;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return 18;
    case SDL_SCANCODE_PAUSE:
        return 19;
    case SDL_SCANCODE_CAPSLOCK:
        return 20;
    case SDL_SCANCODE_ESCAPE:
        return 27;
    case SDL_SCANCODE_SPACE:
        return 32;
    case SDL_SCANCODE_PAGEUP:
        return 33;
    case SDL_SCANCODE_PAGEDOWN:
        return 34;
    case SDL_SCANCODE_END:
        return 35;
    case SDL_SCANCODE_HOME:
        return 36;
    case SDL_SCANCODE_LEFT:
        return 37;
    case SDL_SCANCODE_UP:
        return 38;
    case SDL_SCANCODE_RIGHT:
        return 39;
    case SDL_SCANCODE_DOWN:
        return 40;
    case SDL_SCANCODE_INSERT:
        return 45;
    case SDL_SCANCODE_DELETE:
        return 46;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return 144;
    case SDL_SCANCODE_SCROLLLOCK:
        return 145;
    case SDL_SCANCODE_EQUALS:
        return 187; // the main keyboard's plus key
    case SDL_SCANCODE_MINUS:
        return 189;
    default:
        return std::nullopt;
    }
}

// The triggers have no case because SDL reports them as axes, not buttons.
std::uint16_t xinputButton(int controllerButton) {
    switch (controllerButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return pad::dpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return pad::dpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return pad::dpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return pad::dpadRight;
    case SDL_CONTROLLER_BUTTON_START:
        return pad::start;
    case SDL_CONTROLLER_BUTTON_BACK:
        return pad::back;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return pad::leftThumb;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return pad::rightThumb;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return pad::leftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return pad::rightShoulder;
    case SDL_CONTROLLER_BUTTON_A:
        return pad::a;
    case SDL_CONTROLLER_BUTTON_B:
        return pad::b;
    case SDL_CONTROLLER_BUTTON_X:
        return pad::x;
    case SDL_CONTROLLER_BUTTON_Y:
        return pad::y;
    default:
        return 0;
    }
}

} // namespace kv::sandbox
