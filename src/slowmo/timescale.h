#pragma once
// Slow motion: applying the time scale, the toggle, the two steps and the shot sound.

#include "base/owned.h"
#include "slowmo/ease.h"

namespace kv {

namespace part::timescale {

struct SlowmoState {
    bool slowmoEnabled = false;
    // Switched on by an aim ("While Aiming") and not toggled by hand since.
    bool onForAim = false;
    // The game's time scale as the plug-in last set it (normal speed until it sets one), and the
    // ease that moves it toward the scale slow motion asks for ("Ease"; whole without one).
    float gameScale = 1.0f;
    Ease ease;
    // Switched off with an ease that has not yet brought the game back to normal speed.
    bool easingBack = false;
};

inline constinit Owned<SlowmoState> owned;
inline constexpr SlowmoState& record = writable(owned);

} // namespace part::timescale

// Whether slow motion is on: the time scale is then held at the chosen strength.
inline bool isSlowmoEnabled() {
    return part::timescale::owned->slowmoEnabled;
}
// Whether slow motion is on because an aim switched it on, with no hand toggle since.
inline bool isSlowmoOnForAim() {
    return part::timescale::owned->slowmoEnabled && part::timescale::owned->onForAim;
}
// Slow motion off, as at load.
void resetSlowmo();

// Every tick: sets the game's time scale while slow motion is on or easing back to 1.
void applyTimeScale();
// Every tick: the shot sound when the player shoots in slow motion.
void playShotSound();
void toggleSlowmo(); // hotkey
void slowDown();     // hotkey
void faster();       // hotkey
// Switches slow motion on or off for an aim: as the toggle does, with its sound, but with no
// rumble and no cooldown.
void switchSlowmoForAim(bool on);

} // namespace kv
