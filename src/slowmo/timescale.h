#pragma once
// Slow motion: applying the time scale, the toggle, the two steps, the shot sound, and the
// Flash mode switch.

namespace kv {

void applyTimeScale();  // tick step 1
void playShotSound();   // tick step 4
void toggleSlowmo();    // hotkey
void slowDown();        // hotkey
void faster();          // hotkey
void toggleFlashMode(); // hotkey

} // namespace kv
