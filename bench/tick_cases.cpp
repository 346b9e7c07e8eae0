/*
 * Prepares the plug-in for each benchmark case and drives it one simulated frame at a time. A
 * LoadedPlugin must exist before a case's setUp runs, because setUp changes the state of the
 * loaded plug-in; settle() then runs it in before measuring starts.
 */
#include "tick_cases.h"

#include "quiet_host.h"

#include "app/script.h"
#include "flash/flash_run.h"
#include "hud/notice_box.h"
#include "menu/pages.h"
#include "settings/settings.h"
#include "standin/part_state.h"

#include <cstdlib>
#include <string>

namespace kv::bench {

namespace {

constexpr int frameMs = 16;
// 200 ticks of 16 ms let 3.2 simulated seconds pass before anything is measured.
constexpr int warmUpTicks = 200;

void idle() {} // the status indicator alone

void menuOnLongestPage() {
    part::menu::record.menuOpen = true;
    showFlashSettingsPage();
}

void flashRun() {
    part::settings::record.wallRunning = 1;
    part::settings::record.particleFx = 1;
    toggleFlashMode();
}

void overlayOn() {
    flashRun();
    part::settings::record.debugHud = 1;
}

} // namespace

// The benchmarks pick cases by index and main.cpp finds results by name, so order and names must
// match the BENCHMARK_CAPTURE lines.
const TickCase tickCases[countedCaseCount] = {{"idle", idle, false},
                                              {"menu", menuOnLongestPage, false},
                                              {"flash", flashRun, false},
                                              {"overlay", overlayOn, false},
                                              {"pad", idle, true}};

LoadedPlugin::LoadedPlugin(bool withController) {
    host.controllers[0].connected = withController;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kronavell-bench-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, which then names the new folder.
    documents_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    ::setenv("XDG_DOCUMENTS_DIR", documents_.c_str(), 1);
    std::filesystem::current_path(KRONAVELL_GAME_DIR);
    host.load();
    host.runFramesInline(10);
    host.forgetRecords(0);
    dismissNotice();
    answerQuietly();
}

LoadedPlugin::~LoadedPlugin() {
    host.unload();
    std::error_code ignored;
    std::filesystem::remove_all(documents_, ignored);
}

void LoadedPlugin::tick() {
    host.advanceClock(frameMs);
    // Qualified, as a plain tick() would call this member again.
    kv::tick();
}

void LoadedPlugin::settle() {
    for (int i = 0; i < warmUpTicks; ++i) {
        tick();
    }
}

} // namespace kv::bench
