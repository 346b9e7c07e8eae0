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

// How a whole-file read went.
enum class FileRead {
    read,      // the bytes are the file's
    missing,   // there is no such file (or a folder stands there)
    unreadable // the file is there but may not be read
};
// Reads a whole file into bytes (left empty unless read).
FileRead readFile(const std::string& path, std::string& bytes);
// How a whole-file replacement went.
enum class FileWrite {
    written,
    readOnly,          // the file is read-only: the player's choice, left as it is
    busy,              // another program holds the file (a sharing or lock violation, or access
                       // denied on a file that is not read-only): it may be free in a moment
    noFolder,          // the file's folder is not there
    folderNotWritable, // no file may be made in the folder
    diskFull,          // the disc is full
    failed             // anything else
};
struct FileReplaced {
    FileWrite outcome = FileWrite::failed;
    std::uint64_t time = 0; // the new file's write time (as fileWriteTime gives it), when written
};
// Replaces a file with bytes in one step: they are written to a temporary file beside it, which is
// then moved over it, so that the file is never truncated nor half written. Tried once: when the
// file is not replaced, it is left as it was (and the temporary file is removed), and the outcome
// says why.
FileReplaced replaceFile(const std::string& path, const std::string& bytes);

// --- threads ---
// Starts body on a thread of its own that keeps the plug-in loaded until body returns. False
// when no thread was started.
bool startThread(void (*body)());
// Lets the calling thread sleep.
void sleepMs(std::uint32_t ms);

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
