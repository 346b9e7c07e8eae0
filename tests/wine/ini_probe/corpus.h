#pragma once
// Settings files as players edit them by hand, for holding the portable INI reader and writer
// against the Windows private-profile functions.
#include <string>
#include <vector>

namespace kv::wine {

struct CorpusFile {
    std::string name; // file name without extension
    std::string text; // the file's bytes
};

std::vector<CorpusFile> corpus();

} // namespace kv::wine
