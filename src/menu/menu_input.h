#pragma once
// The menu's input, in one place: this tick's keyboard keys and controller buttons as the menu's
// commands. The keyboard drives the menu with the five keys of the "Menu" section and opens and
// closes it with the menu key; players who set a button combination ("Pad Menu", "Open Combo")
// also drive it from the controller: each press of the whole combination opens or closes the
// menu, and while it is open the D-pad and A double the five keys, B closes it and the
// controller hotkeys rest. With no combination (0) none of this reads the controller.
//
// The table and its reading are inline: the main loop asks for constant commands on every tick,
// and the compiler then reads only their row.
#include "base/owned.h"
#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "menu/menu.h"
#include "platform/pad_buttons.h"
#include "settings/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kv {

namespace part::menu_input {

// The pad's combination: whether all its buttons were down on the last tick, and whether they
// were all pressed on this one.
struct PadCombination {
    bool wasDown = false;
    bool pressed = false;
};

inline constinit Owned<PadCombination> owned;
inline constexpr PadCombination& record = writable(owned);

} // namespace part::menu_input

// Whether the pad drives the menu on this tick: a button combination is set and the menu is open.
inline bool padDrivesMenu() {
    return settings.padMenuCombo != 0 && menuOpen();
}
// A controller hotkey's button mask as it counts on this tick: none while the pad drives the menu.
inline std::uint32_t padHotkeyMask(std::uint32_t mask) {
    return padDrivesMenu() ? 0 : mask;
}

namespace detail {

// How a command's keyboard key counts: not at all, or held.
enum class KeyWay { none, held };
// How its controller buttons count: held while the pad drives the menu, or the combination just
// pressed.
enum class PadWay { heldWhileDriving, combinationPressed };
// Whether the command waits for the shared hotkey cooldown to run out: not at all, for its key
// only (the menu key is a hotkey; the combination is not), or whichever gives it (left and right,
// which step values, and B).
enum class Cooldown { none, key, both };

struct CommandInput {
    MenuCommand command;
    KeyWay keyWay;
    std::uint32_t Settings::*key;
    PadWay padWay;
    std::uint32_t buttons;
    Cooldown cooldown;
};

// Each command with its keyboard key, its controller buttons and its cooldown, in the order of
// MenuCommand; the keyboard is asked first.
inline constexpr auto commandInputs = std::to_array<CommandInput>({
    {MenuCommand::up, KeyWay::held, &Settings::menuKeyUp, PadWay::heldWhileDriving, pad::dpadUp,
     Cooldown::none},
    {MenuCommand::down, KeyWay::held, &Settings::menuKeyDown, PadWay::heldWhileDriving,
     pad::dpadDown, Cooldown::none},
    {MenuCommand::left, KeyWay::held, &Settings::menuKeyLeft, PadWay::heldWhileDriving,
     pad::dpadLeft, Cooldown::both},
    {MenuCommand::right, KeyWay::held, &Settings::menuKeyRight, PadWay::heldWhileDriving,
     pad::dpadRight, Cooldown::both},
    {MenuCommand::enter, KeyWay::held, &Settings::menuKeyEnter, PadWay::heldWhileDriving, pad::a,
     Cooldown::none},
    {MenuCommand::back, KeyWay::none, nullptr, PadWay::heldWhileDriving, pad::b, Cooldown::both},
    // The combination's buttons are the player's own ("Open Combo").
    {MenuCommand::openClose, KeyWay::held, &Settings::keyMenu, PadWay::combinationPressed, 0,
     Cooldown::key},
});

constexpr bool inCommandOrder() {
    for (std::size_t i = 0; i < commandInputs.size(); ++i) {
        if (static_cast<std::size_t>(commandInputs[i].command) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inCommandOrder(), "one row a command, in the order of MenuCommand");

inline bool keyCounts(const CommandInput& input) {
    return input.keyWay == KeyWay::held && isKeyHeld(settings.*input.key);
}

inline bool padCounts(const CommandInput& input) {
    switch (input.padWay) {
    case PadWay::heldWhileDriving:
        return padDrivesMenu() && isPadButtonDown(input.buttons);
    case PadWay::combinationPressed:
        return part::menu_input::owned->pressed; // never with no combination (0)
    }
    return false;
}

} // namespace detail

// Whether a command is given on this tick, asked when the caller needs it (the keys' and the
// controller's reads are made in the order the callers ask).
inline bool menuCommandGiven(MenuCommand command) {
    const detail::CommandInput& input = detail::commandInputs[static_cast<std::size_t>(command)];
    const bool key = detail::keyCounts(input) &&
                     (input.cooldown != detail::Cooldown::key || hotkeyCooldownOver());
    return (key || detail::padCounts(input)) &&
           (input.cooldown != detail::Cooldown::both || hotkeyCooldownOver());
}

// Every tick: notes whether the whole combination was pressed on this tick (all its buttons down,
// not all of them on the tick before).
void trackPadMenuCombo();
// Back to the at-load state: the combination counts as not held.
void resetMenuInput();

} // namespace kv
