// The Linux build's devices: clocks, controllers, sound, message box and shell answered by the
// stand-in host.
#include "backend/portable/call_log.h"
#include "platform/platform.h"
#include "standin/host.h"

namespace kv::platform {

using standin::Host;

std::int32_t processClockMs() {
    Host& host = Host::current();
    // The hook runs before the clock is read, so time that a test lets pass in onPlatformCall
    // already shows in this call's log line and result.
    host.platformCall("processClockMs");
    if (calllog::enabled()) {
        calllog::numberLine("processClockMs", host.processClockMs);
    }
    return host.processClockMs;
}

std::uint32_t tickCount() {
    Host& host = Host::current();
    host.platformCall("tickCount");
    if (calllog::enabled()) {
        calllog::numberLine("tickCount", host.tickCount);
    }
    return host.tickCount;
}

std::uint32_t padGetState(std::uint32_t userIndex, PadState& state) {
    Host& host = Host::current();
    host.platformCall("padGetState");
    if (calllog::enabled()) {
        // Logged before the index is checked, so calls that fail are in the log too.
        calllog::numberLine("padGetState", userIndex);
    }
    constexpr std::uint32_t notConnected = 1167; // ERROR_DEVICE_NOT_CONNECTED
    // An index past the last slot gets the same answer as an empty slot but has no counter to
    // raise.
    if (userIndex >= host.controllers.size()) {
        return notConnected;
    }
    standin::Controller& pad = host.controllers[userIndex];
    ++pad.stateReads;
    if (!pad.connected) {
        // Volatile keeps the compiler from dropping a loop whose only effect is the time it takes.
        volatile std::uint32_t work = 0;
        for (std::uint32_t i = 0; i < host.emptySlotReadWork; ++i) {
            work = work + 1;
        }
        return notConnected;
    }
    // The state is written on success alone; after notConnected the caller's state is as it was.
    state.buttons = pad.buttons;
    return 0;
}

void padSetVibration(std::uint32_t userIndex, std::uint16_t leftMotor, std::uint16_t rightMotor) {
    Host& host = Host::current();
    host.platformCall("padSetVibration");
    if (calllog::enabled()) {
        calllog::line("P padSetVibration " + std::to_string(userIndex) + " " +
                      std::to_string(leftMotor) + " " + std::to_string(rightMotor));
    }
    if (userIndex >= host.controllers.size()) {
        return;
    }
    standin::Controller& pad = host.controllers[userIndex];
    // Writes to an empty slot are counted, but change neither the motors nor the vibration log.
    ++pad.vibrationWrites;
    if (!pad.connected) {
        return;
    }
    pad.leftMotor = leftMotor;
    pad.rightMotor = rightMotor;
    pad.vibrationLog.emplace_back(leftMotor, rightMotor);
}

void playWavImage(const std::uint8_t* image, std::size_t size) {
    if (calllog::enabled()) {
        // The log holds the image's size and hash instead of its bytes.
        calllog::line("P playWavImage " + std::to_string(size) + " " +
                      std::to_string(calllog::imageHash(image, size)));
    }
    Host::current().playWavImage(image, size);
}

void showMessageBox(const std::string& title, const std::string& text) {
    // Logged first because the host call may hold the script until the box is closed, and the line
    // would otherwise follow whatever happened meanwhile.
    if (calllog::enabled()) {
        calllog::line("P showMessageBox \"" + calllog::text(title) + "\" \"" + calllog::text(text) +
                      "\"");
    }
    Host::current().showMessageBox(title, text);
}

void shellOpen(const std::string& verb, const std::string& target) {
    if (calllog::enabled()) {
        calllog::line("P shellOpen \"" + verb + "\" \"" + target + "\"");
    }
    // The call is only recorded; nothing is opened on the machine.
    Host::current().shellCalls.push_back({verb, target});
}

} // namespace kv::platform
