#pragma once
#include <string>

namespace kv::platform {

// The plug-in writes Windows paths ("Kronavell\sounds\x.wav"); here a backslash is a separator.
inline std::string localPath(std::string path) {
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

} // namespace kv::platform
