#pragma once
// The game's own menu sounds (frontend sounds), beside the plug-in's WAV sounds (core/sound.h).
#include <string>

namespace kv {

// A frontend sound of the set "HUD_FRONTEND_DEFAULT_SOUNDSET".
void playFrontendSound(const std::string& soundName);

} // namespace kv
