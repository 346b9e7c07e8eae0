#include "timeline/flash_track.h"

#include "core/state.h"

namespace kv::sandbox {

void FlashTrack::observeFrame(const standin::Host& host) {
    if (!state.flashModeEnabled || host.frameCount() == 0) {
        return;
    }
    samples_.push_back({static_cast<float>(host.processClockMs) / 1000.0f, host.world.position,
                        state.calculatedVelocity, state.flashState, state.slowmoEnabled});
}

} // namespace kv::sandbox
