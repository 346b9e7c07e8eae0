#pragma once
// Checks of the game process: each prints one line and counts when it fails, so a scenario runs
// on after a failure and shows everything that went wrong.
#include <sstream>
#include <string>

namespace kv::wine {

bool check(bool ok, const std::string& what);

template <class A, class B>
bool checkEqual(const A& actual, const B& expected, const std::string& what) {
    if (actual == expected) {
        return check(true, what);
    }
    std::ostringstream out;
    out << what << "\n      expected: " << expected << "\n      actual:   " << actual;
    return check(false, out.str());
}

// Failed checks so far.
int failures();

} // namespace kv::wine
