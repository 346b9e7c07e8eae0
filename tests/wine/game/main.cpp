// The game process of the end-to-end tests: runs one scenario, named on the command line, and
// exits with 0 when all its checks passed.
#include "checks.h"
#include "scenarios.h"

#include <cstdio>
#include <cstring>
#include <windows.h>

namespace {

struct Scenario {
    const char* name;
    void (*run)();
};

const Scenario scenarios[] = {
    {"fresh-start", kv::wine::freshStart},
    {"edited-file", kv::wine::editedFile},
    {"slow-motion", kv::wine::slowMotion},
    {"restart", kv::wine::restart},
    {"menu", kv::wine::menu},
    {"first-plugin", kv::wine::firstPlugin},
    {"outdated-host", kv::wine::outdatedHost},
    {"no-host", kv::wine::noHost},
    {"unicode-documents", kv::wine::unicodeDocuments},
    {"missing-sounds", kv::wine::missingSounds},
    {"no-controller", kv::wine::noController},
    {"controller-rumble", kv::wine::controllerRumble},
    {"pad-menu", kv::wine::padMenu},
    {"live-edit", kv::wine::liveEdit},
    {"ease-and-aim", kv::wine::easeAndAim},
    {"last-change-at-exit", kv::wine::lastChangeAtExit},
    {"kill-mid-save", kv::wine::killMidSave},
    {"held-file", kv::wine::heldFile},
    {"held-file-edit", kv::wine::heldFileEdit},
    {"held-file-at-exit", kv::wine::heldFileAtExit},
    // Not a test: frame times on this machine, for scripts/frame-costs.sh.
    {"frame-costs", kv::wine::frameCosts},
};

const Scenario children[] = {
    {"exit-after-change", kv::wine::exitAfterChange},
    {"unload-exit-after-change", kv::wine::unloadExitAfterChange},
    {"save-loop", kv::wine::saveLoop},
    {"signal-exit-after-change", kv::wine::signalExitAfterChange},
    {"hold-for-reading", kv::wine::holdForReading},
    {"edit-and-hold", kv::wine::editAndHold},
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "child") == 0) {
        for (const Scenario& child : children) {
            if (std::strcmp(argv[2], child.name) == 0) {
                LoadLibraryW(L"xinput9_1_0.dll");
                child.run();
                return kv::wine::failures() == 0 ? 0 : 1;
            }
        }
        return 2;
    }
    if (argc == 2) {
        for (const Scenario& scenario : scenarios) {
            if (std::strcmp(argv[1], scenario.name) == 0) {
                // The game holds XInput itself, so unloading the plug-in never unloads it. Wine's
                // XInput runs a worker thread that faults when its library goes away under it.
                LoadLibraryW(L"xinput9_1_0.dll");
                std::printf("scenario %s\n", scenario.name);
                scenario.run();
                const int failed = kv::wine::failures();
                std::printf("%s: %s\n", scenario.name, failed == 0 ? "passed" : "FAILED");
                return failed == 0 ? 0 : 1;
            }
        }
    }
    std::fprintf(stderr, "usage: %s SCENARIO\nscenarios:", argc > 0 ? argv[0] : "kronavell_game");
    for (const Scenario& scenario : scenarios) {
        std::fprintf(stderr, " %s", scenario.name);
    }
    std::fprintf(stderr, "\n");
    return 2;
}
