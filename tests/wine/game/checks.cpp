/*
 * Prints each result at once, flushed so that a later crash loses no line, and tallies failures
 * process-wide.
 */
#include "checks.h"

#include <cstdio>

namespace kv::wine {

namespace {
int failed = 0;
}

bool check(bool ok, const std::string& what) {
    std::printf("  %s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) {
        ++failed;
    }
    return ok;
}

int failures() {
    return failed;
}

} // namespace kv::wine
