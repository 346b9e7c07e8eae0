/*
 * Prints the sandbox's show to standard output: headings, the texts of a recorded frame with their
 * positions, and a running account of the frames as they pass.
 */
#include "sandbox.h"

#include <cstdio>
#include <iostream>

namespace kv::sandbox {

void heading(const std::string& title) {
    std::cout << "\n=== " << title << " ===\n";
}

void printScreen(const standin::FrameRecord& frame) {
    for (const standin::DrawnText& text : frame.texts) {
        if (text.text.empty()) {
            continue;
        }
        std::printf("  [%.3f,%.3f] %s\n", static_cast<double>(text.x), static_cast<double>(text.y),
                    text.text.c_str());
    }
}

void runAndNarrate(standin::Host& host, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Frames are run singly because host.frame() is read after each one, so each printed line
        // describes the frame just run.
        host.runFrames(1);
        const standin::FrameRecord& frame = host.frame();
        std::printf("frame %4d: %3zu native calls", frame.index, frame.calls.size());
        for (const std::string& sound : frame.frontendSounds) {
            std::printf(", sound %s", sound.c_str());
        }
        std::printf("\n");
    }
}

} // namespace kv::sandbox
