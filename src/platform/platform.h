#pragma once
// The platform seam: everything the plug-in needs from the operating system apart from the host.
// The Windows back end binds these to the real Win32 calls; the portable back end binds them to
// files, environment variables and the stand-in host's devices.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace kv::platform {

// --- clocks ---
// Monotonic milliseconds from a fixed start (on Windows, the library's load); only differences
// between two readings mean anything.
std::int32_t processClockMs();
// The system's wrapping 32-bit millisecond count (GetTickCount).
std::uint32_t tickCount();

// --- files and folders ---
// The current user's documents folder without a trailing separator, or nothing when it is not
// available.
std::optional<std::string> documentsFolder();
// Creates one folder; the outcome is not reported.
void createDirectory(const std::string& path);
// Opens a file for binary reading. On failure returns nullptr and sets errorNumber to the error
// number of the failed open (2 when the file does not exist).
std::FILE* openForReading(const std::string& path, int& errorNumber);

// The time a file was last written, in the system's own units (only a comparison of two readings
// means anything), or nothing when there is no such file. One query of the file's attributes; the
// file is not opened.
std::optional<std::uint64_t> fileWriteTime(const std::string& path);

// --- settings file (private-profile INI) ---
// The key's value read as an integer, or defaultValue when the file, section or key is missing.
std::uint32_t iniReadInt(const std::string& section, const std::string& key,
                         std::int32_t defaultValue, const std::string& path);
// Stores value under section and key, creating what is missing; the outcome is not reported.
void iniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path);

// --- game controller (XInput) ---
// Mirror of the XInput gamepad state record; only `buttons` is used.
struct PadState {
    std::uint32_t packetNumber = 0;
    std::uint16_t buttons = 0;
    std::uint8_t leftTrigger = 0;
    std::uint8_t rightTrigger = 0;
    std::int16_t thumbLX = 0;
    std::int16_t thumbLY = 0;
    std::int16_t thumbRX = 0;
    std::int16_t thumbRY = 0;
};
// Reads the controller on a user index into state; 0 on success.
std::uint32_t padGetState(std::uint32_t userIndex, PadState& state);
// Sets the two motor speeds of the controller on a user index.
void padSetVibration(std::uint32_t userIndex, std::uint16_t leftMotor, std::uint16_t rightMotor);

// --- sound, message box, shell ---
// Starts playing a WAV image asynchronously, cutting off any sound still playing. The image must
// stay valid until the next call has replaced it.
void playWavImage(const std::uint8_t* image, std::size_t size);
// Shows a modal message box with one OK button and no icon; returns when it is closed.
void showMessageBox(const std::string& title, const std::string& text);
// Hands a file or link to the shell with the given verb, no window shown.
void shellOpen(const std::string& verb, const std::string& target);

} // namespace kv::platform
