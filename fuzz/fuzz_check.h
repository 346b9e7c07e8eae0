#pragma once
// What a fuzz target does when a property fails: says which, then aborts, so that libFuzzer keeps
// the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kv::fuzz {

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const std::string& what) {
    if (!holds) {
        fail(what);
    }
}

// A fresh folder for one fuzz process, in memory when the machine offers /dev/shm; removed with
// everything in it when the process exits.
std::filesystem::path scratchFolder(const char* name);

} // namespace kv::fuzz
