#include "core/input.h"

#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "platform/platform.h"

#include <array>
#include <atomic>

namespace kv {

using part::input::record;

namespace {

constexpr std::uint32_t keyHeldWindowMs = 5000;
constexpr std::uint32_t controllerIndexCount = 4;
// How long an empty controller slot is left alone before it is asked again: asking XInput about
// a slot with no controller is slow, and most players never plug one in.
constexpr std::int32_t emptySlotPauseMs = 1000;

// Whether an empty slot's pause is still running at the tick's clock. A pause that reaches
// further ahead than its own length (the clock was set back) has ended.
bool emptySlotPaused() {
    if (!record.padSlotEmpty) {
        return false;
    }
    const auto remaining =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(record.padAskAgainAtMs) -
                                  static_cast<std::uint32_t>(tickClock()));
    return remaining > 0 && remaining <= emptySlotPauseMs;
}

// The button word of controllerPort on this tick: read once, on the first test that needs it.
std::uint16_t padButtons() {
    if (record.padReadThisTick) {
        return record.padButtonsThisTick;
    }
    record.padReadThisTick = true;
    record.padButtonsThisTick = 0;
    if (emptySlotPaused()) {
        return 0;
    }
    platform::PadState pad; // zeroed: a failed read leaves no button pressed
    if (platform::padGetState(record.controllerPort, pad) != 0) {
        record.padSlotEmpty = true;
        record.padAskAgainAtMs =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(tickClock()) + emptySlotPauseMs);
        return 0;
    }
    record.padSlotEmpty = false;
    record.padButtonsThisTick = pad.buttons;
    return pad.buttons;
}

} // namespace

void keyboardHandler(std::uint32_t key, std::uint16_t /*repeats*/, std::uint8_t /*scanCode*/,
                     std::int32_t /*isExtended*/, std::int32_t isWithAlt,
                     std::int32_t wasDownBefore, std::int32_t isUpNow) {
    // Called by the host from the game's window procedure: an exception must never leave it.
    try {
        if (key >= keyStateCount) {
            return;
        }
        KeyState& entry = record.keyStates[key];
        entry.time.store(platform::tickCount(), std::memory_order_relaxed);
        entry.isWithAlt.store(static_cast<std::uint32_t>(isWithAlt), std::memory_order_relaxed);
        entry.wasDownBefore.store(static_cast<std::uint32_t>(wasDownBefore),
                                  std::memory_order_relaxed);
        entry.isUpNow.store(static_cast<std::uint32_t>(isUpNow), std::memory_order_relaxed);
        if (isUpNow == 0 && wasDownBefore == 0) {
            entry.spent.store(false, std::memory_order_relaxed); // a fresh press
        }
        entry.hadEvent.store(true, std::memory_order_relaxed);
    } catch (...) {
        // The event is lost; the game goes on.
    }
}

void spendKeyPress(std::uint32_t key) {
    if (key < keyStateCount) {
        record.keyStates[key].spent.store(true, std::memory_order_relaxed);
    }
}

bool isKeyHeld(std::uint32_t key) {
    if (key >= keyStateCount) {
        return false;
    }
    const KeyState& entry = record.keyStates[key];
    if (!entry.hadEvent.load(std::memory_order_relaxed) ||
        entry.spent.load(std::memory_order_relaxed)) {
        return false;
    }
    // The age of the event in wrapping 32-bit arithmetic, so the test stays right when the
    // system's millisecond count wraps around (every 49.7 days).
    const std::uint32_t age = platform::tickCount() - entry.time.load(std::memory_order_relaxed);
    return age < keyHeldWindowMs && entry.isUpNow.load(std::memory_order_relaxed) == 0;
}

bool hotkeyPressed(std::uint32_t key, std::uint32_t buttonMask) {
    const bool keyCounts = isKeyHeld(key);
    const bool padCounts = (buttonMask & padButtons()) != 0;
    return (keyCounts || padCounts) && hotkeyCooldownOver();
}

bool keyHotkeyPressed(std::uint32_t key) {
    return isKeyHeld(key) && hotkeyCooldownOver();
}

std::vector<std::uint32_t> findControllers() {
    std::vector<std::uint32_t> ports;
    for (std::uint32_t index = 0; index < controllerIndexCount; ++index) {
        platform::PadState pad;
        if (platform::padGetState(index, pad) == 0) {
            ports.push_back(index);
        }
    }
    return ports;
}

bool isPadButtonDown(std::uint32_t buttonMask) {
    return (buttonMask & padButtons()) != 0;
}

void startRumble(std::uint16_t leftMotor, std::uint16_t rightMotor, std::uint32_t ticks) {
    platform::padSetVibration(record.controllerPort, leftMotor, rightMotor);
    record.rumbleTicks = ticks;
}

bool arePadButtonsDown(std::uint32_t buttonMask) {
    return buttonMask != 0 && (buttonMask & padButtons()) == buttonMask;
}

void startControllerTick() {
    record.padReadThisTick = false;
}

void rumbleCountdown() {
    // The motors are written only when a rumble ends: writing them on idle ticks would cut short
    // the game's own vibration on the same controller, and costs a write every frame.
    if (record.rumbleTicks == 0) {
        return;
    }
    --record.rumbleTicks;
    if (record.rumbleTicks == 0) {
        platform::padSetVibration(record.controllerPort, 0, 0);
    }
}

void detectControllers() {
    record.controllerPorts = findControllers();
    record.controllerPort = record.controllerPorts.empty() ? 0 : record.controllerPorts.front();
}

const KeyState& keyState(std::uint32_t key) {
    static const KeyState none;
    return key < keyStateCount ? record.keyStates[key] : none;
}

void resetInput() {
    // Every key back to what its entry holds at load, taken from a fresh entry, so that the state
    // a real load starts in (the member initialisers, with no reset before the first tick) is the
    // one every reset gives.
    const KeyState atLoad;
    for (KeyState& entry : record.keyStates) {
        entry.time.store(atLoad.time.load(), std::memory_order_relaxed);
        entry.isWithAlt.store(atLoad.isWithAlt.load(), std::memory_order_relaxed);
        entry.wasDownBefore.store(atLoad.wasDownBefore.load(), std::memory_order_relaxed);
        entry.isUpNow.store(atLoad.isUpNow.load(), std::memory_order_relaxed);
        entry.hadEvent.store(atLoad.hadEvent.load(), std::memory_order_relaxed);
        entry.spent.store(atLoad.spent.load(), std::memory_order_relaxed);
    }
    record.controllerPorts = {};
    record.controllerPort = 0;
    record.rumbleTicks = 0;
    record.padReadThisTick = false;
    record.padButtonsThisTick = 0;
    record.padSlotEmpty = false;
    record.padAskAgainAtMs = 0;
}

} // namespace kv
