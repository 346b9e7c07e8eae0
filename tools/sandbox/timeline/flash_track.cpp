/*
 * Samples the Flash run after a frame, joining the host's clock and position with the plug-in's
 * own records; nothing is added before the first frame.
 */
#include "timeline/flash_track.h"

#include "standin/part_state.h"

namespace kv::sandbox {

void FlashTrack::observeFrame(const standin::Host& host) {
    if (!part::flash_run::record.flashModeEnabled || host.frameCount() == 0) {
        return;
    }
    samples_.push_back({static_cast<float>(host.processClockMs) / 1000.0f, host.world.position,
                        part::flash_run::record.calculatedSpeed, part::flash_run::record.flashState,
                        part::timescale::record.slowmoEnabled});
}

} // namespace kv::sandbox
