#pragma once
// Whole-file reads and writes, byte for byte, for the programs that run under Wine.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kv::wine {

// The file's bytes; an empty text when it cannot be read.
inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file with the text, making its folder first when needed.
inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace kv::wine
