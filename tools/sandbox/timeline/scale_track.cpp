/*
 * Samples the time scale after a frame; the clock comes from the caller, because the host's own
 * may have moved on by then.
 */
#include "timeline/scale_track.h"

#include "slowmo/timescale.h"

namespace kv::sandbox {

void ScaleTrack::observeFrame(const standin::Host& host, std::int32_t clockMs) {
    if (host.frameCount() == 0) {
        return;
    }
    samples_.push_back({static_cast<float>(clockMs) / 1000.0f, host.world.timeScale,
                        static_cast<int>(host.frame().timeScales.size()), isSlowmoEnabled(),
                        host.world.freeAiming || host.world.lockedOn});
}

} // namespace kv::sandbox
