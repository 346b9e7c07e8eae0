#include "fuzz_check.h"

#include <cstdlib>
#include <unistd.h>

namespace kv::fuzz {

bool knownFault(const char* name) {
    const char* known = std::getenv("KRONAVELL_FUZZ_KNOWN");
    if (known == nullptr) {
        return false;
    }
    const std::string list = std::string(",") + known + ",";
    return list.find(std::string(",") + name + ",") != std::string::npos;
}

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
