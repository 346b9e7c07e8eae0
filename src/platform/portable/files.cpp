// Files, folders and the settings INI for machines without Windows.
#include "platform/platform.h"
#include "platform/portable/ini_text.h"
#include "platform/portable/local_path.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::platform {

namespace {

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An unset variable and an empty one both come back as an empty string, so callers need a single
// test.
std::string nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An empty file gives an empty string, not nullopt; nullopt means the file could not be opened.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file in one step: the new text goes to a temporary file beside it, which is then
// renamed over the old one, so a crash or a full disc never leaves half a file behind.
void replaceFile(const std::string& path, const std::string& content) {
    // Staying in the same folder keeps both names on one file system, which rename needs.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // The stream buffers its output, so a full disc may show only at the flush; the test below
        // must follow it.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return;
        }
    }
    // The inner block has closed the stream by now, so the complete file is what gets moved.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
    }
}

} // namespace

// $XDG_DOCUMENTS_DIR, else $HOME/Documents; only an existing folder counts.
std::optional<std::string> documentsFolder() {
    std::string folder = nonEmptyEnv("XDG_DOCUMENTS_DIR");
    if (folder.empty()) {
        const std::string home = nonEmptyEnv("HOME");
        if (home.empty()) {
            return std::nullopt;
        }
        folder = home + "/Documents";
    }
    // Drops trailing slashes but keeps a lone root: "/docs//" becomes "/docs", and "/" stays.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (!isDirectory(folder)) {
        return std::nullopt;
    }
    return folder;
}

// The result of mkdir is dropped, so a folder that already exists is no special case.
void createDirectory(const std::string& path) {
    ::mkdir(localPath(path).c_str(), 0755);
}

std::FILE* openForReading(const std::string& path, int& errorNumber) {
    // Cleared first so that an older error cannot be taken for this open's.
    errno = 0;
    std::FILE* file = std::fopen(localPath(path).c_str(), "rb");
    errorNumber = file ? 0 : errno;
    return file;
}

std::uint32_t iniReadInt(const std::string& section, const std::string& key,
                         std::int32_t defaultValue, const std::string& path) {
    const std::optional<std::string> content = readWholeFile(localPath(path));
    if (!content) {
        // A negative default survives as its bit pattern: -1 returns as 4294967295, and converting
        // that to a 32-bit signed integer gives -1 again.
        return static_cast<std::uint32_t>(defaultValue);
    }
    return ini::readInt(*content, section, key, defaultValue);
}

void iniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path) {
    const std::string local = localPath(path);
    const std::optional<std::string> existing = readWholeFile(local);
    // A missing file is treated as empty text, so the first write creates it.
    const std::string updated =
        ini::setValue(existing.value_or(std::string()), section, key, value);
    // Text that comes out the same is not written, which also leaves the file's write time alone.
    if (!existing || updated != *existing) {
        replaceFile(local, updated);
    }
}

} // namespace kv::platform
