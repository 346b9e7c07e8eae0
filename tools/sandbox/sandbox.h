#pragma once
// Shared pieces of the sandbox's scenarios.
#include "standin/host.h"

#include <string>

namespace kv::sandbox {

// Prints a heading for one part of the show.
void heading(const std::string& title);
// Prints what the player would see on screen in the last frame: texts top to bottom.
void printScreen(const standin::FrameRecord& frame);
// Runs frames and prints a line per frame whose visible texts or sounds changed.
void runAndNarrate(standin::Host& host, int frames);

// The scenarios, in the order the sandbox shows them.
void showStartUp(standin::Host& host);
void showSlowMotion(standin::Host& host);
void showMenuTour(standin::Host& host);
void showFlashRun(standin::Host& host);

} // namespace kv::sandbox
