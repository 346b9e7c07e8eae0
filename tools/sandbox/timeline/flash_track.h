#pragma once
// The Flash run as a path: one sample for every frame in which Flash mode was on.
#include "standin/host.h"

#include <vector>

namespace kv::sandbox {

struct RunSample {
    float seconds = 0.0f; // game clock
    standin::Point3 position;
    float speed = 0.0f; // the speed Flash mode drives at, metres per second
    int flashState = 0;
    bool slowMotion = false;
};

class FlashTrack {
  public:
    // Adds the last frame when Flash mode was on in it.
    void observeFrame(const standin::Host& host);
    const std::vector<RunSample>& samples() const { return samples_; }
    // Starts a new path (after a plot was written).
    void clear() { samples_.clear(); }

  private:
    std::vector<RunSample> samples_;
};

} // namespace kv::sandbox
