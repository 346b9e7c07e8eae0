#pragma once
// The dress of a Flash run: the running animation, sparks at both feet and motion blur.

namespace kv {

// Requests the animation dictionary named by flashAnimDict, starts the flashAnimName clip once the
// run is faster than 0.5 m/s, ends it when the speed is exactly 0, and releases the dictionary.
void updateFlashAnimation();
// Ends the playing clip by forcing the ped back into its own motion state. Callers clear
// animationRuns themselves.
void stopFlashAnimation();
// Plays the running clip at a rate that follows the running speed (1.0 at 7.06 m/s).
void setRunAnimationRate();
// Starts one short burst of electric sparks at each foot.
void emitSparks();
// Sets the motion-blur screen effect to a strength that follows the ped's speed.
void applyMotionBlur();

} // namespace kv
