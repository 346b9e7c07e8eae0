#pragma once
// The running speed of a Flash run.

namespace kv {

// Grows calculatedVelocity toward the cap of 7.5 x multiplicator while forward is held, brings a
// speed above the cap down, lets it decay while forward is released and clears a negative speed.
void updateFlashSpeed();

} // namespace kv
