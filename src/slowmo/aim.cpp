#include "slowmo/aim.h"

#include "host/natives.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

namespace kv {

using host::call;
namespace n = natives;

namespace {

// Whether the player aimed when last asked; false while nobody asks.
bool aimed = false;

// As the game's own scripts ask it: aiming freely, or locked on to a target.
bool playerAims() {
    const Player player = call<Player>(n::PLAYER_ID);
    return call<bool>(n::IS_PLAYER_FREE_AIMING, player) ||
           call<bool>(n::IS_PLAYER_TARGETTING_ANYTHING, player);
}

} // namespace

// An aim that starts switches slow motion on unless it is on already; its end switches off only
// what an aim switched on. A hand toggle in between makes slow motion the player's again: switched
// on by hand it stays on, switched off by hand it stays off until the next aim starts.
void followAim() {
    if (settings.slowmoWhileAiming == 0) {
        aimed = false;
        return;
    }
    const bool aims = playerAims();
    if (aims && !aimed && !isSlowmoEnabled()) {
        switchSlowmoForAim(true);
    } else if (!aims && aimed && isSlowmoOnForAim()) {
        switchSlowmoForAim(false);
    }
    aimed = aims;
}

void resetAim() {
    aimed = false;
}

} // namespace kv
