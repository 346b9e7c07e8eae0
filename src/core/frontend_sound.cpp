/*
 * Hands a menu sound's name to the game's native, with the set fixed.
 */
#include "core/frontend_sound.h"

#include "host/native.h"
#include "host/natives.h"

namespace kv {

void playFrontendSound(const std::string& soundName) {
    host::call(natives::PLAY_SOUND_FRONTEND, -1, soundName, "HUD_FRONTEND_DEFAULT_SOUNDSET", 1);
}

} // namespace kv
