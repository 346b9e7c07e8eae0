#pragma once
// An eased change of the game's time scale: instead of reaching the game whole, the scale moves
// from where it was to where it goes over a number of milliseconds of the process clock, slowly at
// first, faster in the middle and slowly again at the end.
#include <cstdint>

namespace kv {

// The longest ease a player can ask for, in milliseconds.
inline constexpr std::int32_t longestEaseMs = 5000;

struct Ease {
    float from = 1.0f;
    float to = 1.0f;
    std::int32_t startMs = 0;  // process-clock reading at which it starts
    std::int32_t lengthMs = 0; // 0: the change is whole
};

// The length of an ease for the "Ease" setting as a hand-edited file may hold it: a negative
// value is no ease, one above the longest is the longest.
std::int32_t easeLength(std::int32_t setting);

// The scale at process-clock reading nowMs: smoothstep (3t² − 2t³) of the part of the ease gone
// by, so that it never leaves the stretch between from and to. Exactly from before the start
// (a clock set back), exactly to once the length has passed or when there is no length.
float easedScale(const Ease& ease, std::int32_t nowMs);

} // namespace kv
