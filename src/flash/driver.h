#pragma once

namespace kv {

// Tick step 8: samples the player every tick and, while Flash mode is on, drives the run.
void flashTick();

} // namespace kv
