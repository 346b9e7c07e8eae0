/*
 * Makes a uniquely named folder with mkdtemp, gives its path to the caller and notes it in a
 * process-wide list, which a single exit handler walks to delete the folders with their contents.
 */
#include "fuzz_check.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace kv::fuzz {

namespace {

// Never destroyed, so that the clean-up at exit still finds it.
std::vector<std::filesystem::path>& madeFolders() {
    static auto* folders = new std::vector<std::filesystem::path>;
    return *folders;
}

} // namespace

std::filesystem::path scratchFolder(const char* name) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / (std::string("kronavell-") + name + "-XXXXXX")).string();
    // mkdtemp overwrites the six X in the string's own buffer, so pattern holds the real path from
    // here on.
    if (::mkdtemp(pattern.data()) == nullptr) {
        fail("cannot make a scratch folder");
    }
    // The list is empty only before the first folder is noted, so the handler is registered once
    // however many folders follow.
    if (madeFolders().empty()) {
        std::atexit([] {
            for (const std::filesystem::path& folder : madeFolders()) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        });
    }
    madeFolders().emplace_back(pattern);
    return pattern;
}

} // namespace kv::fuzz
