// Files and folders through the real Win32 calls. Paths go through the wide calls, converted from
// UTF-8 here, so that a documents folder whose name the ANSI code page cannot spell still works;
// the settings file itself keeps its own bytes.
#include "backend/windows/wide_text.h"
#include "platform/platform.h"

#include <windows.h>

#include <algorithm>
#include <shlobj.h>

namespace kv::platform {

namespace {

std::optional<std::uint64_t> writeTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        const bool closed = !valid() || CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// Opened while others read, write or even replace the file: a text editor or a virus scanner
// holding it open never makes the plug-in miss it.
HANDLE openShared(const std::wstring& path, DWORD access) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// As the private-profile functions did: a read-only file, and one that may not be read, are left
// as they are. A file that is not there may be made.
bool mayReplace(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
    }
    if ((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        return false;
    }
    return Handle(openShared(path, FILE_READ_DATA)).valid();
}

bool writeAll(HANDLE file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        DWORD step = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &step, nullptr) || step == 0) {
            return false;
        }
        written += step;
    }
    return true;
}

// Moves the temporary file over the settings file in one step. Another program that holds the
// settings file open without sharing its deletion (a text editor saving, a virus scanner looking)
// makes the move fail for a moment: it is tried again for up to a second.
bool moveOver(const std::wstring& from, const std::wstring& to) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
            error != ERROR_LOCK_VIOLATION) {
            return false;
        }
        Sleep(10);
    }
    return false;
}

} // namespace

std::optional<std::string> documentsFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, path))) {
        return std::nullopt;
    }
    return toUtf8(path);
}

void createDirectory(const std::string& path) {
    CreateDirectoryW(toWide(path).c_str(), nullptr);
}

std::FILE* openForReading(const std::string& path, int& errorNumber) {
    std::FILE* file = nullptr;
    errorNumber = _wfopen_s(&file, toWide(path).c_str(), L"rb");
    return errorNumber == 0 ? file : nullptr;
}

std::optional<std::uint64_t> fileWriteTime(const std::string& path) {
    // Asked about once a second for the settings file: its wide spelling is kept. One thread
    // asks at a time: the frame, or the settings keeper while it runs.
    static std::string asked;
    static std::wstring wide;
    if (path != asked) {
        asked = path;
        wide = toWide(path);
    }
    return writeTime(wide);
}

FileRead readFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const std::wstring wide = toWide(path);
    const Handle file(openShared(wide, GENERIC_READ));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? FileRead::missing
                   : FileRead::unreadable;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > (1 << 30)) {
        return FileRead::unreadable;
    }
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD step = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                      &step, nullptr)) {
            bytes.clear();
            return FileRead::unreadable;
        }
        if (step == 0) {
            break; // the file shrank meanwhile
        }
        done += step;
    }
    bytes.resize(done);
    return FileRead::read;
}

std::optional<std::uint64_t> replaceFile(const std::string& path, const std::string& bytes) {
    const std::wstring wide = toWide(path);
    if (!mayReplace(wide)) {
        return std::nullopt;
    }
    // One temporary name per thread, so that the keeper and an unload's last write never share
    // one; a file left by a crash is simply written over.
    const std::wstring temporary = wide + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return std::nullopt;
    }
    const bool written = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
    const bool closed = file.close();
    // The time is taken from the new file before it takes the settings file's place (the move
    // keeps it): asked afterwards, an edit made elsewhere in between would pass for this write.
    const std::optional<std::uint64_t> time = writeTime(temporary);
    if (!closed || !written || !time || !moveOver(temporary, wide)) {
        DeleteFileW(temporary.c_str());
        return std::nullopt;
    }
    return time;
}

} // namespace kv::platform
