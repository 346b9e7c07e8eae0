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

} // namespace kv
