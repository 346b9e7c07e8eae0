#pragma once
// The running speed, the steering and the motion of a Flash run.

namespace kv {

// Grows calculatedVelocity toward the cap of 7.5 x multiplicator while forward is held, brings a
// speed above the cap down, lets it decay while forward is released and clears a negative speed.
void updateFlashSpeed();
// Turns facingHeading and calculatedHeading: toward the camera in the first-person view or with
// camera steering, and by the left and right controls. factor is 1.0 on the ground, 0.5 in the air.
void steerFlash(float factor);
// An angle in degrees brought into 0 to 360, however far outside it lies; an angle inside is kept
// as it is (360 stays 360).
float wrapDegrees(float angle);
// Brings both headings into 0 to 360, turns the ped and gives it the run's velocity.
void applyFlashMotion();

} // namespace kv
