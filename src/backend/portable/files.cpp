// Files and folders for machines without Windows.
#include "backend/portable/call_log.h"
#include "backend/portable/file_faults.h"
#include "backend/portable/file_observer.h"
#include "backend/portable/local_path.h"
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::platform {

namespace {

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What Windows allows with a file: a read-only file (no write permission bit) is not written and
// an unreadable one (no read permission bit) is not read. The permission bits count even for the
// superuser, who may open anything here but not on Windows.
bool permits(const std::string& path, int accessMode, mode_t anyBit) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & anyBit) != 0 &&
           ::access(path.c_str(), accessMode) == 0;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool writeAll(int descriptor, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t step =
            ::write(descriptor, content.data() + written, content.size() - written);
        if (step <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// A short fingerprint of a file's bytes for the call log (FNV-1a), so that two runs that write
// different texts never log the same line.
std::string fingerprint(const std::string& bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

// The holds and failures the sandbox and the tests set, asked by whichever thread reads or writes.
struct Faults {
    std::mutex lock;
    std::map<std::string, FileHold> holds; // by local path
    std::optional<FileWrite> failure;
};

Faults& faults() {
    static Faults instance;
    return instance;
}

FileHold holdOf(const std::string& local) {
    const std::lock_guard guard(faults().lock);
    const auto found = faults().holds.find(local);
    return found == faults().holds.end() ? FileHold::none : found->second;
}

std::optional<FileWrite> injectedFailure() {
    const std::lock_guard guard(faults().lock);
    return faults().failure;
}

// What a failed step of a write says about why, as Windows would put it.
FileWrite writeFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileWrite::noFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileWrite::folderNotWritable;
    case ENOSPC:
    case EDQUOT:
        return FileWrite::diskFull;
    case EBUSY:
    case ETXTBSY:
        return FileWrite::busy;
    default:
        return FileWrite::failed;
    }
}

std::optional<std::uint64_t> writeTime(const std::string& local) {
    struct stat info {};
    if (::stat(local.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1'000'000'000u +
           static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
}

FileReplaced refused(FileWrite outcome) {
    return {outcome, 0};
}

FileReplaced replaceLocalFile(const std::string& local, const std::string& bytes) {
    if (const std::optional<FileWrite> failure = injectedFailure()) {
        return refused(*failure);
    }
    if (exists(local)) {
        // As on Windows, a read-only file stays as it is. One that may not be read, or that
        // another program holds, may be free in a moment.
        if (isDirectory(local)) {
            return refused(FileWrite::failed);
        }
        if (!permits(local, W_OK, S_IWUSR | S_IWGRP | S_IWOTH)) {
            return refused(FileWrite::readOnly);
        }
        if (!permits(local, R_OK, S_IRUSR | S_IRGRP | S_IROTH) || holdOf(local) != FileHold::none) {
            return refused(FileWrite::busy);
        }
    }
    std::string temporary = local + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return refused(writeFailure(errno));
    }
    struct stat old {};
    const mode_t mode = ::stat(local.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    errno = 0;
    const bool written = ::fchmod(descriptor, mode) == 0 && writeAll(descriptor, bytes);
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    // The time is taken from the new file before it takes the settings file's place (a rename
    // keeps it): asked afterwards, an edit made elsewhere in between would pass for this write.
    const std::optional<std::uint64_t> time = writeTime(temporary);
    if (!written || !closed || !time || std::rename(temporary.c_str(), local.c_str()) != 0) {
        const int error = !written ? writeError : errno;
        std::remove(temporary.c_str());
        return refused(writeFailure(error));
    }
    return {FileWrite::written, *time};
}

} // namespace

// $XDG_DOCUMENTS_DIR, else $HOME/Documents; only an existing folder counts.
std::optional<std::string> documentsFolder() {
    if (calllog::enabled()) {
        calllog::line("P documentsFolder");
    }
    std::string folder = nonEmptyEnv("XDG_DOCUMENTS_DIR");
    if (folder.empty()) {
        const std::string home = nonEmptyEnv("HOME");
        if (home.empty()) {
            return std::nullopt;
        }
        folder = home + "/Documents";
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (!isDirectory(folder)) {
        return std::nullopt;
    }
    calllog::setDocumentsFolder(folder);
    return folder;
}

void createDirectory(const std::string& path) {
    if (calllog::enabled()) {
        calllog::line("P createDirectory \"" + calllog::text(path) + "\"");
    }
    ::mkdir(localPath(path).c_str(), 0755);
}

std::FILE* openForReading(const std::string& path, int& errorNumber) {
    if (calllog::enabled()) {
        calllog::line("P openForReading \"" + calllog::text(path) + "\"");
    }
    const std::string local = localPath(path);
    // A folder is no file, as on Windows (where opening one fails with EACCES).
    if (isDirectory(local)) {
        errorNumber = EISDIR;
        return nullptr;
    }
    errno = 0;
    std::FILE* file = std::fopen(local.c_str(), "rb");
    errorNumber = file ? 0 : errno;
    return file;
}

std::optional<std::uint64_t> fileWriteTime(const std::string& path) {
    if (calllog::enabled()) {
        calllog::line("P fileWriteTime \"" + calllog::text(path) + "\"");
    }
    // The settings file is asked about once a second: its local spelling is kept, so that the
    // question allocates nothing. One thread asks at a time: the frame, or the settings keeper
    // while it runs.
    if (fileTimeObserver) {
        fileTimeObserver(path);
    }
    static std::string asked;
    static std::string local;
    if (path != asked) {
        asked = path;
        local = localPath(path);
    }
    return writeTime(local);
}

FileRead readFile(const std::string& path, std::string& bytes) {
    if (calllog::enabled()) {
        calllog::line("P readFile \"" + calllog::text(path) + "\"");
    }
    if (fileReadObserver) {
        fileReadObserver(path);
    }
    bytes.clear();
    const std::string local = localPath(path);
    if (!exists(local) || isDirectory(local)) {
        return FileRead::missing;
    }
    const std::optional<std::string> content =
        holdOf(local) != FileHold::everything && permits(local, R_OK, S_IRUSR | S_IRGRP | S_IROTH)
            ? readWholeFile(local)
            : std::nullopt;
    if (!content) {
        if (fileUnreadableObserver) {
            fileUnreadableObserver(path);
        }
        return FileRead::unreadable;
    }
    bytes = *content;
    return FileRead::read;
}

// The new text goes to a temporary file of a fresh name beside the old one, which is then renamed
// over it, so a crash or a full disc never leaves half a file behind, and a temporary file left by
// an earlier crash is never in the way.
FileReplaced replaceFile(const std::string& path, const std::string& bytes) {
    if (calllog::enabled()) {
        calllog::line("P replaceFile \"" + calllog::text(path) + "\" " +
                      std::to_string(bytes.size()) + " " + fingerprint(bytes));
    }
    const std::string local = localPath(path);
    const FileReplaced replaced = replaceLocalFile(local, bytes);
    if (replaced.outcome == FileWrite::written) {
        if (fileReplaceObserver) {
            fileReplaceObserver(path, bytes);
        }
    } else if (fileReplaceRefusedObserver) {
        fileReplaceRefusedObserver(path, replaced.outcome);
    }
    return replaced;
}

void holdFile(const std::string& path, FileHold hold) {
    const std::lock_guard guard(faults().lock);
    if (hold == FileHold::none) {
        faults().holds.erase(localPath(path));
    } else {
        faults().holds[localPath(path)] = hold;
    }
}

void failReplacements(std::optional<FileWrite> outcome) {
    const std::lock_guard guard(faults().lock);
    faults().failure = outcome;
}

void clearFileFaults() {
    const std::lock_guard guard(faults().lock);
    faults().holds.clear();
    faults().failure.reset();
}

} // namespace kv::platform
