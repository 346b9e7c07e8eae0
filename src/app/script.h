#pragma once
// The script's start-up sequence and main loop.

namespace kv {

// Run by the host on its script fibre; never returns.
void scriptMain();
// The start-up sequence, then one tick per frame for ever.
void runScript();
// The start-up sequence alone.
void startUp();
// One pass of the main loop.
void tick();
// Every part at its at-load values, through each part's own reset: what a fresh load of the
// library gives (the stand-in host starts each game with it).
void resetForLoad();

} // namespace kv
