#pragma once
// The motion of a Flash run: the ped's heading and velocity from the run's headings and speed.

namespace kv {

// Brings both headings into 0 to 360, turns the ped and gives it the run's velocity.
void applyFlashMotion();

} // namespace kv
