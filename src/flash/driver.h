#pragma once

namespace kv {

// Every tick: samples the player every tick and, while Flash mode is on, drives the run.
void flashTick();

} // namespace kv
