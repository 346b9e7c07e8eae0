#include "menu/menu_input.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "platform/pad_buttons.h"

#include <array>

namespace kv {

namespace {

// How a command's keyboard key counts: not at all, held, or as a hotkey (held once the shared
// hotkey cooldown has run out).
enum class KeyWay { none, held, hotkey };
// How its controller buttons count: not at all, held while the pad drives the menu, the same
// once the shared hotkey cooldown has run out, or the combination just pressed.
enum class PadWay { none, heldWhileDriving, heldAfterCooldown, combinationPressed };

struct CommandInput {
    MenuCommand command;
    KeyWay keyWay;
    std::uint32_t Settings::*key;
    PadWay padWay;
    std::uint32_t buttons;
};

// Each command with its keyboard key and its controller buttons; the keyboard is asked first.
constexpr std::array<CommandInput, 7> commandInputs{{
    {MenuCommand::up, KeyWay::held, &Settings::menuKeyUp, PadWay::heldWhileDriving, pad::dpadUp},
    {MenuCommand::down, KeyWay::held, &Settings::menuKeyDown, PadWay::heldWhileDriving,
     pad::dpadDown},
    {MenuCommand::left, KeyWay::held, &Settings::menuKeyLeft, PadWay::heldWhileDriving,
     pad::dpadLeft},
    {MenuCommand::right, KeyWay::held, &Settings::menuKeyRight, PadWay::heldWhileDriving,
     pad::dpadRight},
    {MenuCommand::enter, KeyWay::held, &Settings::menuKeyEnter, PadWay::heldWhileDriving, pad::a},
    {MenuCommand::back, KeyWay::none, nullptr, PadWay::heldAfterCooldown, pad::b},
    // The combination's buttons are the player's own ("Open Combo").
    {MenuCommand::openClose, KeyWay::hotkey, &Settings::keyMenu, PadWay::combinationPressed, 0},
}};

struct PadCombination {
    bool wasDown = false;
    bool pressed = false;
};

PadCombination combination;

bool keyCounts(const CommandInput& input) {
    switch (input.keyWay) {
    case KeyWay::none:
        return false;
    case KeyWay::held:
        return isKeyHeld(settings.*input.key);
    case KeyWay::hotkey:
        return keyHotkeyPressed(settings.*input.key);
    }
    return false;
}

bool padCounts(const CommandInput& input) {
    switch (input.padWay) {
    case PadWay::none:
        return false;
    case PadWay::heldWhileDriving:
        return padDrivesMenu() && isPadButtonDown(input.buttons);
    case PadWay::heldAfterCooldown:
        return padDrivesMenu() && isPadButtonDown(input.buttons) && hotkeyCooldown() < 1;
    case PadWay::combinationPressed:
        return settings.padMenuCombo != 0 && combination.pressed;
    }
    return false;
}

} // namespace

bool menuCommandGiven(MenuCommand command) {
    for (const CommandInput& input : commandInputs) {
        if (input.command == command) {
            return keyCounts(input) || padCounts(input);
        }
    }
    return false;
}

void trackPadMenuCombo() {
    if (settings.padMenuCombo == 0) {
        combination = PadCombination{};
        return;
    }
    const bool down = arePadButtonsDown(settings.padMenuCombo);
    combination.pressed = down && !combination.wasDown;
    combination.wasDown = down;
}

void resetMenuInput() {
    combination = PadCombination{};
}

} // namespace kv
