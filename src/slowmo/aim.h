#pragma once
// Slow motion while the player aims ("While Aiming"): an aim switches slow motion on, its end
// switches it off again, and a hand toggle always has the last word.

namespace kv {

// Every tick: asks the game once whether the player aims, free or locked on to a target, and
// switches slow motion when an aim starts or ends. With "While Aiming" at 0 it asks nothing.
void followAim();
// No aim seen, as at load.
void resetAim();

} // namespace kv
