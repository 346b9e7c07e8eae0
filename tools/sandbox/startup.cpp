// The start-up: the settings file created or read, then a few seconds of frames.
#include "core/state.h"
#include "platform/portable/local_path.h"
#include "sandbox.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace kv::sandbox {

// Loads the plug-in itself, so it expects a host on which that has not been done yet. It leaves
// the plug-in loaded, with 181 frames run by this function.
void showStartUp(standin::Host& host) {
    heading("Start-up");
    host.load();
    std::cout << "plug-in registered with the host: " << (host.scriptRegistered() ? "yes" : "no")
              << ", keyboard handler: " << (host.keyboardHandlerRegistered() ? "yes" : "no")
              << "\n";
    host.runFrames(1);
    if (state.settingsPath) {
        std::cout << "settings file: " << *state.settingsPath
                  << "\n  (on this machine: " << platform::localPath(*state.settingsPath) << ")\n";
        // Binary mode keeps line ends as they are in the file on every platform; getline then cuts
        // at the line feed and the carriage return is taken off by hand.
        std::ifstream file(platform::localPath(*state.settingsPath), std::ios::binary);
        std::string line;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::cout << "  " << line << "\n";
        }
    } else {
        std::cout << "no documents folder: settings live in memory only\n";
    }

    heading("Main loop: 3 seconds of frames at 60 frames per second");
    // The 180 frames are the heading's 3 seconds times 60; the count is fixed and does not follow
    // the host's frame length.
    host.runFrames(180);
    // Counts only the last frame's calls; the map starts each count at 0 and lists the names in
    // sorted order.
    std::map<std::string, int> perFrame;
    for (const standin::NativeCallRecord& call : host.frame().calls) {
        ++perFrame[call.name];
    }
    std::cout << "frames run: " << host.frameCount() << ", last frame time: " << state.frameTime
              << " ms\n";
    std::cout << "on screen: the status indicator"
              << (state.noticeVisible ? " and the notice \"" + state.noticeLines[0] + "\"" : "")
              << "\n";
    std::cout << "native calls in the last frame: " << host.frame().calls.size() << "\n";
    for (const auto& [name, count] : perFrame) {
        std::cout << "  " << count << " x " << name << "\n";
    }
}

} // namespace kv::sandbox
