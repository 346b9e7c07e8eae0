#pragma once
// Running up a wall that blocks the run.

namespace kv {

// Last step of ground running and of flight: turns the run up a wall that at least half of ten
// probes ahead find (flashState flashOnWall), pitching the ped toward the wall's face.
void runOnWall();

} // namespace kv
