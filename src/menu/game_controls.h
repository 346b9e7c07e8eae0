#pragma once
// The game's own controls under a menu the pad drives: the D-pad, A and B belong to the menu then.

namespace kv {

// Every tick: while the pad drives the menu, tells the game to ignore this frame its own controls
// on the D-pad, A and B, on foot and in a vehicle.
void holdOffGameControls();

} // namespace kv
