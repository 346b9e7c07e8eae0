#pragma once
// How a Flash run moves: its speed, its steering, and the ped's heading and velocity from them.
namespace kv {

// Grows calculatedSpeed toward the cap of 7.5 x the inverse time scale while forward is held,
// brings a speed above the cap down, lets it decay while forward is released and clears a negative
// speed.
void updateFlashSpeed();

// Turns facingHeading and calculatedHeading: toward the camera in the first-person view or with
// camera steering, and by the left and right controls. factor is 1.0 on the ground, 0.5 in the air.
void steerFlash(float factor);

// Brings both headings into 0 to 360, turns the ped and gives it the run's velocity.
void applyFlashMotion();

} // namespace kv
