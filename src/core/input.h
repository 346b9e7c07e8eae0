#pragma once
// Keyboard table, hotkey test, controller reads and rumble.
#include "base/owned.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

// The last keyboard event of one virtual-key code. The keyboard handler writes it from the host's
// thread while the tick reads it on the script fibre, so each word is an atomic (relaxed: no
// ordering is needed between the words, each is read and written whole).
struct KeyState {
    std::atomic<std::uint32_t> time{0}; // GetTickCount of the event
    std::atomic<std::uint32_t> isWithAlt{0};
    std::atomic<std::uint32_t> wasDownBefore{0};
    std::atomic<std::uint32_t> isUpNow{0}; // nonzero: the event was a release
    // Set by the first event: a key that never had one is never held, whatever the tick count.
    std::atomic<bool> hadEvent{false};
    // Set when a key capture takes the key: the press under way is used up, and the key counts as
    // held again only from its next fresh press (an event that is no release and no repeat).
    std::atomic<bool> spent{false};
};

inline constexpr std::size_t keyStateCount = 255; // virtual-key codes 0 to 254

namespace part::input {

struct InputState {
    std::array<KeyState, keyStateCount> keyStates;
    std::vector<std::uint32_t> controllerPorts;
    std::uint32_t controllerPort = 0;
    std::uint32_t rumbleTicks = 0;
    // This tick's read of controllerPort: taken by the first test that needs it, then shared by
    // every test of the tick.
    bool padReadThisTick = false;
    std::uint16_t padButtonsThisTick = 0;
    // Set when controllerPort did not answer: the slot is not asked again before padAskAgainAtMs
    // (process-clock time), since asking XInput about an empty slot is slow.
    bool padSlotEmpty = false;
    std::int32_t padAskAgainAtMs = 0;
};

inline constinit Owned<InputState> owned;
inline constexpr InputState& record = writable(owned);

} // namespace part::input

// The last event of a key code; a code of 255 or more reads as one that never had an event.
const KeyState& keyState(std::uint32_t key);

// Registered with the host: stores the event of a key code below 255 in its keyStates entry.
void keyboardHandler(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode,
                     std::int32_t isExtended, std::int32_t isWithAlt, std::int32_t wasDownBefore,
                     std::int32_t isUpNow);

// A key is held when it has had an event, its last event came less than 5000 ms ago and was not
// a release, and its press has not been spent by a key capture.
bool isKeyHeld(std::uint32_t key);
// Uses up the press under way of a key (a key capture took it): the key is not held again until
// it is released and pressed anew.
void spendKeyPress(std::uint32_t key);

// A controller-capable hotkey: its key held or any bit of its button mask pressed, while the
// shared cooldown is below 1.
bool hotkeyPressed(std::uint32_t key, std::uint32_t buttonMask);
// A keyboard-only hotkey (menu and indicator keys): the same test without the controller.
bool keyHotkeyPressed(std::uint32_t key);

// The XInput user indices 0 to 3 that answer, in order.
std::vector<std::uint32_t> findControllers();
// Whether the mask shares a bit with the buttons pressed on the controller in use. The controller
// is read once per tick, by the first test that needs it; every later test of the tick uses that
// read. A slot that did not answer is not asked again for about a second (no button meanwhile).
bool isPadButtonDown(std::uint32_t buttonMask);
// Whether every button of a mask (not 0) is pressed on the controller in use, from the same read.
bool arePadButtonsDown(std::uint32_t buttonMask);
// Every tick: the next controller test takes a fresh read.
void startControllerTick();

// Start-up: asks each of the user indices 0 to 3 once and picks the first that answers as the one
// in use (user index 0 when none does).
void detectControllers();
// The user indices that answered at start-up, in order.
inline const std::vector<std::uint32_t>& controllerPorts() {
    return part::input::owned->controllerPorts;
}
// How many controllers answered at start-up.
inline std::uint32_t controllerCount() {
    return static_cast<std::uint32_t>(part::input::owned->controllerPorts.size());
}
// The user index of the controller in use.
inline std::uint32_t controllerPort() {
    return part::input::owned->controllerPort;
}
// Ticks of rumble left.
inline std::uint32_t rumbleTicksLeft() {
    return part::input::owned->rumbleTicks;
}
// No key events, no controllers and no rumble, as at load.
void resetInput();

// Starts both motors of the controller in use and keeps them running for `ticks` ticks.
void startRumble(std::uint16_t leftMotor, std::uint16_t rightMotor, std::uint32_t ticks);
// Every tick: counts a running rumble down and stops the motors once, on the tick it ends.
void rumbleCountdown();

} // namespace kv
