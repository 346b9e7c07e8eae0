#include "core/timescale.h"

namespace kv {

// Not built yet: these slots do nothing until slow motion lands.
void applyTimeScale() {}
void playShotSound() {}
void toggleSlowmo() {}
void slowDown() {}
void faster() {}
void toggleFlashMode() {}

} // namespace kv
