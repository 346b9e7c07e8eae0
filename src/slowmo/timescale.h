#pragma once
// Slow motion: applying the time scale, the toggle, the two steps and the shot sound.

#include "base/owned.h"

namespace kv {

namespace slowmo {

struct SlowmoState {
    bool slowmoEnabled = false;
};

struct Writer;
inline constinit Owned<SlowmoState, Writer> owned;

} // namespace slowmo

// Whether slow motion is on: the time scale is then held at the chosen strength.
inline bool isSlowmoEnabled() {
    return slowmo::owned->slowmoEnabled;
}
// Slow motion off, as at load.
void resetSlowmo();

void applyTimeScale(); // tick step 1
void playShotSound();  // tick step 4
void toggleSlowmo();   // hotkey
void slowDown();       // hotkey
void faster();         // hotkey

} // namespace kv
