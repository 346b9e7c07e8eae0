#include "fuzz_check.h"

#include <cstdlib>
#include <unistd.h>

namespace kv::fuzz {

std::filesystem::path scratchFolder(const char* name) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / (std::string("kronavell-") + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        fail("cannot make a scratch folder");
    }
    return pattern;
}

} // namespace kv::fuzz
