// The Linux build's devices: clocks, controllers, sound, message box and shell answered by the
// stand-in host.
#include "platform/platform.h"
#include "standin/host.h"

namespace kv::platform {

using standin::Host;

std::int32_t processClockMs() {
    Host& host = Host::current();
    host.platformCall("processClockMs");
    return host.processClockMs;
}

std::uint32_t tickCount() {
    Host& host = Host::current();
    host.platformCall("tickCount");
    return host.tickCount;
}

std::uint32_t padGetState(std::uint32_t userIndex, PadState& state) {
    Host& host = Host::current();
    host.platformCall("padGetState");
    constexpr std::uint32_t notConnected = 1167; // ERROR_DEVICE_NOT_CONNECTED
    if (userIndex >= host.controllers.size()) {
        return notConnected;
    }
    standin::Controller& pad = host.controllers[userIndex];
    ++pad.stateReads;
    if (!pad.connected) {
        volatile std::uint32_t work = 0;
        for (std::uint32_t i = 0; i < host.emptySlotReadWork; ++i) {
            work = work + 1;
        }
        return notConnected;
    }
    state.buttons = pad.buttons;
    return 0;
}

void padSetVibration(std::uint32_t userIndex, std::uint16_t leftMotor, std::uint16_t rightMotor) {
    Host& host = Host::current();
    host.platformCall("padSetVibration");
    if (userIndex >= host.controllers.size()) {
        return;
    }
    standin::Controller& pad = host.controllers[userIndex];
    ++pad.vibrationWrites;
    if (!pad.connected) {
        return;
    }
    pad.leftMotor = leftMotor;
    pad.rightMotor = rightMotor;
    pad.vibrationLog.emplace_back(leftMotor, rightMotor);
}

void playWavImage(const std::uint8_t* image, std::size_t size) {
    Host::current().playWavImage(image, size);
}

void showMessageBox(const std::string& title, const std::string& text) {
    Host::current().showMessageBox(title, text);
}

void shellOpen(const std::string& verb, const std::string& target) {
    Host::current().shellCalls.push_back({verb, target});
}

} // namespace kv::platform
