#include "timeline/flash_track.h"

#include "standin/part_state.h"

namespace kv::sandbox {

void FlashTrack::observeFrame(const standin::Host& host) {
    if (!flash::run.flashModeEnabled || host.frameCount() == 0) {
        return;
    }
    samples_.push_back({static_cast<float>(host.processClockMs) / 1000.0f, host.world.position,
                        flash::run.calculatedSpeed, flash::run.flashState,
                        slowmo::state.slowmoEnabled});
}

} // namespace kv::sandbox
