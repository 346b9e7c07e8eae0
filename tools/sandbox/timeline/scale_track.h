#pragma once
// The game's time scale frame by frame, to plot against time: what it was at the end of each
// frame, how many times the plug-in set it there, and whether slow motion was on and the player
// aiming.
#include "standin/host.h"

#include <cstdint>
#include <vector>

namespace kv::sandbox {

struct ScaleSample {
    float seconds = 0.0f;   // the process clock the plug-in read in the frame
    float timeScale = 1.0f; // the game's time scale at the end of the frame
    int calls = 0;          // SET_TIME_SCALE calls in the frame
    bool slowMotion = false;
    bool aiming = false; // aiming freely or locked on to a target
};

class ScaleTrack {
  public:
    // Adds the host's last frame, which ran with the process clock at clockMs.
    void observeFrame(const standin::Host& host, std::int32_t clockMs);
    const std::vector<ScaleSample>& samples() const { return samples_; }
    // Starts afresh (after a plot was written).
    void clear() { samples_.clear(); }

  private:
    std::vector<ScaleSample> samples_;
};

} // namespace kv::sandbox
