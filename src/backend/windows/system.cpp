// Clocks, controller, sound, message box and shell through the real Win32 calls. The texts of the
// message box and the shell call go through the wide calls, converted from UTF-8 here.
#include "backend/windows/wide_text.h"
#include "platform/platform.h"

#include <windows.h>

#include <mmsystem.h>
#include <shellapi.h>
#include <xinput.h>

namespace kv::platform {

namespace {

// The performance counter: monotonic, unaffected by changes of the system time (the C runtime's
// clock() follows the system time, so a clock set back made the frame time negative), and finer
// than the tick counts. Read when the library is loaded; the process clock counts from there.
std::int64_t performanceCount() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

std::int64_t performanceFrequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

const std::int64_t loadCount = performanceCount();
const std::int64_t countsPerSecond = performanceFrequency();

} // namespace

std::int32_t processClockMs() {
    // Whole seconds and the rest apart, so that the conversion to milliseconds cannot overflow
    // however long the game runs; the result wraps like any 32-bit millisecond count, and the
    // frame time is taken wrap-safe.
    const std::int64_t elapsed = performanceCount() - loadCount;
    const std::int64_t ms =
        elapsed / countsPerSecond * 1000 + elapsed % countsPerSecond * 1000 / countsPerSecond;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

std::uint32_t tickCount() {
    return GetTickCount();
}

std::uint32_t padGetState(std::uint32_t userIndex, PadState& state) {
    XINPUT_STATE native{};
    const DWORD result = XInputGetState(userIndex, &native);
    state.packetNumber = native.dwPacketNumber;
    state.buttons = native.Gamepad.wButtons;
    state.leftTrigger = native.Gamepad.bLeftTrigger;
    state.rightTrigger = native.Gamepad.bRightTrigger;
    state.thumbLX = native.Gamepad.sThumbLX;
    state.thumbLY = native.Gamepad.sThumbLY;
    state.thumbRX = native.Gamepad.sThumbRX;
    state.thumbRY = native.Gamepad.sThumbRY;
    return result;
}

void padSetVibration(std::uint32_t userIndex, std::uint16_t leftMotor, std::uint16_t rightMotor) {
    XINPUT_VIBRATION vibration{leftMotor, rightMotor};
    XInputSetState(userIndex, &vibration);
}

void playWavImage(const std::uint8_t* image, std::size_t /*size*/) {
    PlaySoundA(reinterpret_cast<LPCSTR>(image), nullptr, SND_MEMORY | SND_ASYNC);
}

void showMessageBox(const std::string& title, const std::string& text) {
    MessageBoxW(nullptr, toWide(text).c_str(), toWide(title).c_str(), MB_OK);
}

void shellOpen(const std::string& verb, const std::string& target) {
    ShellExecuteW(nullptr, toWide(verb).c_str(), toWide(target).c_str(), nullptr, nullptr, 0);
}

} // namespace kv::platform
