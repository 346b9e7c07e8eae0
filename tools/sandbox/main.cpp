// The sandbox: runs the plug-in inside the stand-in host from a scenario file, prints a timeline
// of what a player would notice, and writes pictures of the game's screen and of the Flash run.
//
//   kronavell_sandbox [SCENARIO] [--screenshots DIR] [--live [--frames N]] [--check]
//
// Without a scenario it runs the demo. --live opens a window after the scenario has run, to go on
// by hand with the keyboard and a game controller, until the window is closed or for N frames;
// the window's last picture is kept beside the screenshots. --check only reads the scenario.
//
// Run it from a game folder (the current folder holds Kronavell/sounds); the settings file goes
// to $XDG_DOCUMENTS_DIR (else $HOME/Documents).
#include "live/live.h"
#include "render/pictures.h"
#include "scenario/parser.h"
#include "scenario/runner.h"
#include "timeline/timeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

struct Options {
    std::string scenario;
    std::string pictures = KRONAVELL_SANDBOX_PICTURES;
    bool live = false;
    int liveFrames = 0;
    bool check = false;
};

void usage() {
    std::cerr << "usage: kronavell_sandbox [SCENARIO] [--screenshots DIR] [--live [--frames N]] "
                 "[--check]\n"
              << "  SCENARIO  a scenario file (default: the demo, or the playground with --live)\n"
              << "  examples: " << KRONAVELL_SANDBOX_SCENARIOS << "/\n";
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--screenshots" && i + 1 < argc) {
            options.pictures = argv[++i];
        } else if (argument == "--live") {
            options.live = true;
        } else if (argument == "--frames" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            options.liveFrames = std::atoi(argv[++i]);
        } else if (argument == "--check") {
            options.check = true;
        } else if (argument == "--help" || argument == "-h") {
            return false;
        } else if (!argument.starts_with("--") && options.scenario.empty()) {
            options.scenario = argument;
        } else {
            std::cerr << "unknown argument: " << argument << "\n";
            return false;
        }
    }
    if (options.scenario.empty()) {
        options.scenario = std::string(KRONAVELL_SANDBOX_SCENARIOS) +
                           (options.live ? "/playground.scenario" : "/demo.scenario");
    }
    return true;
}

int run(const Options& options) {
    std::ifstream file(options.scenario, std::ios::binary);
    if (!file) {
        std::cerr << options.scenario << ": cannot be read\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const kv::sandbox::Scenario scenario = kv::sandbox::parseScenario(text);
    if (!scenario.ok()) {
        for (const kv::sandbox::ParseError& error : scenario.errors) {
            std::cerr << options.scenario << ":" << error.line << ": " << error.message << "\n";
        }
        std::cerr << "nothing was run\n";
        return 2;
    }
    if (options.check) {
        std::cout << options.scenario << ": " << scenario.actions.size() << " actions, all good\n";
        return 0;
    }

    std::cout << "Kronavell sandbox: " << options.scenario << "\n";
    kv::standin::Host host;
    kv::sandbox::Timeline timeline(host, std::cout);
    kv::sandbox::Runner runner(host, timeline, kv::sandbox::pngPictures(options.pictures));
    runner.showProgress = true;
    std::unique_ptr<kv::sandbox::LiveWindow> window;
    if (options.live) {
        // Opened first, so that a connected controller is plugged in before the plug-in starts.
        window = std::make_unique<kv::sandbox::LiveWindow>();
        window->plugControllers(host);
    }
    runner.run(scenario.actions);
    std::vector<std::string> written = runner.written();
    if (window) {
        kv::sandbox::LiveOptions live;
        live.frames = options.liveFrames;
        kv::sandbox::playLive(*window, host, runner, live);
        std::filesystem::create_directories(options.pictures);
        const std::string last = options.pictures + "/live-window.png";
        if (kv::sandbox::writePng(window->readBack(), last)) {
            written.push_back(last);
        }
    }
    if (!written.empty()) {
        std::cout << "\nPictures (" << written.size() << "), in " << options.pictures << ":\n";
        for (const std::string& path : written) {
            std::cout << "  " << path << "\n";
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "kronavell_sandbox: " << error.what() << "\n";
        return 1;
    }
}
