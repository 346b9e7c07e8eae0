#pragma once
// Steering a Flash run.

namespace kv {

// Turns facingHeading and calculatedHeading: toward the camera in the first-person view or with
// camera steering, and by the left and right controls. factor is 1.0 on the ground, 0.5 in the air.
void steerFlash(float factor);

} // namespace kv
