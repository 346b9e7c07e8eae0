#include "core/sound.h"

namespace kv {

// Not built yet.
void playSoundFile(const std::string& /*path*/, float /*factor*/) {}
void scaleWavVolume(std::uint8_t* /*image*/, std::uint32_t /*size*/, float /*factor*/) {}

} // namespace kv
