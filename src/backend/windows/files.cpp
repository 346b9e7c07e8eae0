// Files and folders through the real Win32 calls. Paths go through the wide calls, converted from
// UTF-8 here, so that a documents folder whose name the ANSI code page cannot spell still works;
// the settings file itself keeps its own bytes.
#include "backend/windows/wide_text.h"
#include "platform/platform.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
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

// Why a step of a write failed, from the thread's last error.
FileWrite failureOf(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
        return FileWrite::busy;
    case ERROR_PATH_NOT_FOUND:
        return FileWrite::noFolder;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileWrite::diskFull;
    default:
        return FileWrite::failed;
    }
}

// Whether the last replacement found the file held by another program.
std::atomic<bool> heldAtLastTry{false};

// As the private-profile functions did, a read-only file is left as it is. A file that another
// program holds open without sharing its reading or its deletion (a virus scanner, a cloud-sync
// client, an editor) would make the move fail. Once a try has found it held, the next try asks
// first, with one open that wants both, so that no temporary file is written for nothing while the
// file stays held. A first try goes straight to the move and opens nothing of the file itself:
// the process's end kills the keeper thread wherever it stands, and a handle it held open on the
// file would keep the unload's last write from moving the change of the game's last moments over
// it. A file that is not there may be made.
FileWrite mayReplace(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? FileWrite::written : failureOf(error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileWrite::failed;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return FileWrite::readOnly;
    }
    if (heldAtLastTry.load() && !Handle(openShared(path, FILE_READ_DATA | DELETE)).valid()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? FileWrite::written : failureOf(error);
    }
    return FileWrite::written;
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

FileReplaced refused(FileWrite outcome) {
    return {outcome, 0};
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

namespace {

FileReplaced replaceOnce(const std::string& path, const std::string& bytes) {
    const std::wstring wide = toWide(path);
    if (const FileWrite allowed = mayReplace(wide); allowed != FileWrite::written) {
        return refused(allowed);
    }
    // One temporary name per thread, so that the keeper and an unload's last write never share
    // one; a file left by a crash is simply written over.
    const std::wstring temporary = wide + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        return refused(error == ERROR_ACCESS_DENIED ? FileWrite::folderNotWritable
                                                    : failureOf(error));
    }
    const bool written = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
    const DWORD writeError = written ? ERROR_SUCCESS : GetLastError();
    const bool closed = file.close();
    // The time is taken from the new file before it takes the settings file's place (the move
    // keeps it): asked afterwards, an edit made elsewhere in between would pass for this write.
    const std::optional<std::uint64_t> time = writeTime(temporary);
    if (!closed || !written || !time) {
        DeleteFileW(temporary.c_str());
        return refused(written ? FileWrite::failed : failureOf(writeError));
    }
    // One try: a program that holds the file (or took hold of it since the look above) makes it
    // fail, and the caller tries again later.
    if (!MoveFileExW(temporary.c_str(), wide.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return refused(failureOf(error));
    }
    return {FileWrite::written, *time};
}

} // namespace

FileReplaced replaceFile(const std::string& path, const std::string& bytes) {
    const FileReplaced replaced = replaceOnce(path, bytes);
    heldAtLastTry.store(replaced.outcome == FileWrite::busy);
    return replaced;
}

} // namespace kv::platform
