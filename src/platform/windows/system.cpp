// Clocks, files, controller, sound, message box and shell through the real Win32 calls.
#include "platform/platform.h"

#include <windows.h>

#include <cerrno>
#include <ctime>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>
#include <xinput.h>

namespace kv::platform {

std::int32_t processClockMs() {
    // The C runtime's clock counts milliseconds since the process started.
    return static_cast<std::int32_t>(std::clock() * 1000 / CLOCKS_PER_SEC);
}

std::uint32_t tickCount() {
    return GetTickCount();
}

std::optional<std::string> documentsFolder() {
    // SHGetFolderPathA takes no buffer size; it expects room for MAX_PATH characters.
    char path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, path))) {
        return std::nullopt;
    }
    return std::string(path);
}

// The result is ignored, so an existing folder and a failed creation look the same to the caller.
void createDirectory(const std::string& path) {
    CreateDirectoryA(path.c_str(), nullptr);
}

std::FILE* openForReading(const std::string& path, int& errorNumber) {
    std::FILE* file = nullptr;
    // fopen_s returns the error number itself, and 0 on success, so errno is not consulted.
    errorNumber = fopen_s(&file, path.c_str(), "rb");
    return errorNumber == 0 ? file : nullptr;
}

std::uint32_t iniReadInt(const std::string& section, const std::string& key,
                         std::int32_t defaultValue, const std::string& path) {
    // The call returns an unsigned value, so a negative number arrives wrapped and the caller must
    // convert it back to signed. Windows looks in its own folder when the path has no directory
    // part.
    return GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, path.c_str());
}

void iniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path) {
    // Creates the file when it is missing, but not its folder. The outcome is dropped.
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str());
}

std::uint32_t padGetState(std::uint32_t userIndex, PadState& state) {
    // Zeroed because the fields are copied out whatever the result; callers must still check for 0
    // before relying on them.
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
    // Speeds run from 0, which stops a motor, to 65535. With no controller on the index the call
    // fails quietly.
    XINPUT_VIBRATION vibration{leftMotor, rightMotor};
    XInputSetState(userIndex, &vibration);
}

void playWavImage(const std::uint8_t* image, std::size_t /*size*/) {
    // SND_MEMORY makes the first argument a pointer to the image instead of a name; the length
    // comes from the WAV header, so size goes unused. SND_ASYNC returns while the sound still
    // reads that memory.
    PlaySoundA(reinterpret_cast<LPCSTR>(image), nullptr, SND_MEMORY | SND_ASYNC);
}

void showMessageBox(const std::string& title, const std::string& text) {
    // MessageBoxA takes the text before the title, the reverse of this function's order. The
    // calling thread is held until the box closes.
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK);
}

void shellOpen(const std::string& verb, const std::string& target) {
    // The final 0 is SW_HIDE.
    ShellExecuteA(nullptr, verb.c_str(), target.c_str(), nullptr, nullptr, 0);
}

} // namespace kv::platform
