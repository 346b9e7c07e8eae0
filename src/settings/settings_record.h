#pragma once
// The persisted settings, one field each. Their built-in values, sections and keys are the rows of
// setting_keys.h, which builds the record as it is at load (builtInSettings()).
#include <cstdint>

namespace kv {

struct Settings {
    // [Keys] keyboard bindings (virtual-key codes)
    std::uint32_t keySlow = 0;
    std::uint32_t keyFast = 0;
    std::uint32_t keyToggle = 0;
    std::uint32_t keyInterface = 0;
    std::uint32_t keyMenu = 0;
    std::uint32_t keyFlash = 0;
    // [Startup]
    std::int32_t firstStart = 0;
    // [Options]
    std::int32_t effectIntensity = 0;
    std::int32_t slowmoStep = 0;
    std::int32_t flashWhenWalking = 0;
    std::int32_t keyCooldown = 0;
    std::int32_t volume = 0;
    std::int32_t particleFx = 0;
    std::uint8_t walkOnWater = 0;
    std::uint8_t wallRunning = 0;
    std::uint8_t cameraSteering = 0;
    // [Controller] XInput button masks
    std::uint32_t padSlow = 0;
    std::uint32_t padFast = 0;
    std::uint32_t padToggle = 0;
    std::uint32_t padFlash = 0;
    // [Menu] menu keys
    std::uint32_t menuKeyUp = 0;
    std::uint32_t menuKeyDown = 0;
    std::uint32_t menuKeyLeft = 0;
    std::uint32_t menuKeyRight = 0;
    std::uint32_t menuKeyEnter = 0;
    // [Debug]
    std::uint8_t debugHud = 0;
    // [Saved]
    std::int32_t timescale = 0;
    // [Pad Menu] the XInput buttons that open and close the menu together; 0: the menu is
    // keyboard only
    std::uint32_t padMenuCombo = 0;
    // [Slow Motion] how the player shapes it: the milliseconds over which every change of the
    // game's time scale is eased (0: none, each change reaches the game whole), and slow motion
    // that comes on while the player aims (1)
    std::int32_t slowmoEase = 0;
    std::uint8_t slowmoWhileAiming = 0;
    // [Language] the language the player reads: 0 English, 1 to 12 the game's language numbers,
    // -1 the game's own language
    std::int32_t language = 0;
};

} // namespace kv
