#pragma once
// The shared hotkey cooldown: after a hotkey acts, no hotkey acts again until it has run out, so
// one press does one thing. Every hotkey, the value items and the welcome notice restart it.
#include "base/owned.h"
#include "settings/settings.h"

#include <cstdint>

namespace kv {

namespace part::hotkey_cooldown {

struct HotkeyCooldown {
    std::int32_t cooldown = 0;
};

inline constinit Owned<HotkeyCooldown> owned;
inline constexpr HotkeyCooldown& record = writable(owned);

} // namespace part::hotkey_cooldown

// Milliseconds of frame time left; a hotkey acts only once it is over.
inline std::int32_t hotkeyCooldown() {
    return part::hotkey_cooldown::owned->cooldown;
}
// Whether it has run out (below 1 ms): the hotkeys, the value items and the menu's back button
// act only then.
inline bool hotkeyCooldownOver() {
    return part::hotkey_cooldown::owned->cooldown < 1;
}
// Restarts it, at the key cooldown setting unless told otherwise.
void restartHotkeyCooldown(std::int32_t ms = settings.keyCooldown);
// Every tick: lowers it by the frame time.
void lowerHotkeyCooldown();
// 0, as at load.
void resetHotkeyCooldown();

} // namespace kv
