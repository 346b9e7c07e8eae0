#pragma once
// Keyboard table, hotkey test, controller reads and rumble.
#include <cstdint>
#include <vector>

namespace kv {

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
// The first user index that answers, trying 0 to 3; 0 when none does.
std::uint32_t firstAnsweringController();
// Whether the mask shares a bit with the buttons pressed on the controller in use. The controller
// is read once per tick, by the first test that needs it; every later test of the tick uses that
// read. A slot that did not answer is not asked again for about a second (no button meanwhile).
bool isPadButtonDown(std::int32_t buttonMask);
// Whether every button of a mask (not 0) is pressed on the controller in use, from the same read.
bool arePadButtonsDown(std::uint32_t buttonMask);
// Tick step: the next controller test takes a fresh read.
void startControllerTick();

// Starts both motors of the controller in use and keeps them running for `ticks` ticks.
void startRumble(std::uint16_t leftMotor, std::uint16_t rightMotor, std::uint32_t ticks);
// Tick step: counts a running rumble down and stops the motors once, on the tick it ends.
void rumbleCountdown();

} // namespace kv
