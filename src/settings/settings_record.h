#pragma once
// The persisted settings and their built-in values.
#include "platform/pad_buttons.h"

#include <cstdint>

namespace kv {

struct Settings {
    // [Keys] keyboard bindings (virtual-key codes)
    std::uint32_t keySlow = 107;      // keypad plus
    std::uint32_t keyFast = 109;      // keypad minus
    std::uint32_t keyToggle = 74;     // J
    std::uint32_t keyInterface = 116; // F5
    std::uint32_t keyMenu = 79;       // O
    std::uint32_t keyFlash = 90;      // Z
    // [Startup]
    std::int32_t firstStart = 1;
    // [Options]
    std::int32_t effectIntensity = 100;
    std::int32_t slowmoStep = 5;
    std::int32_t flashWhenWalking = 0;
    std::int32_t keyCooldown = 100;
    std::int32_t volume = 100;
    std::int32_t particleFx = 1;
    std::uint8_t walkOnWater = 0;
    std::uint8_t wallRunning = 0;
    std::uint8_t cameraSteering = 0;
    // [Controller] XInput button masks
    std::uint32_t padSlow = pad::dpadLeft;
    std::uint32_t padFast = pad::dpadRight;
    std::uint32_t padToggle = pad::rightThumb; // the right thumb-stick pressed
    std::uint32_t padFlash = pad::dpadDown;
    // [Menu] menu keys
    std::uint32_t menuKeyUp = 104;    // keypad 8
    std::uint32_t menuKeyDown = 98;   // keypad 2
    std::uint32_t menuKeyLeft = 100;  // keypad 4
    std::uint32_t menuKeyRight = 102; // keypad 6
    std::uint32_t menuKeyEnter = 13;  // Return
    // [Debug]
    std::uint8_t debugHud = 0;
    // [Saved]
    std::int32_t timescale = 100;
    // [Pad Menu] the XInput buttons that open and close the menu together; 0: the menu is
    // keyboard only
    std::uint32_t padMenuCombo = 0;
    // [Slow Motion] how the player shapes it: the milliseconds over which every change of the
    // game's time scale is eased (0: none, each change reaches the game whole), and slow motion
    // that comes on while the player aims (1)
    std::int32_t slowmoEase = 0;
    std::uint8_t slowmoWhileAiming = 0;
};

} // namespace kv
