#include "menu/game_controls.h"

#include "host/native.h"
#include "host/natives.h"
#include "menu/menu_input.h"

#include <array>

namespace kv {

namespace {

// The input group of the player's own pad and keyboard.
constexpr std::int32_t playerControls = 0;

// The game's controls that the D-pad, A and B fire on foot and in a vehicle, from the game's
// control list: what would open the phone or the character wheel, talk, reload, sprint or change
// the radio under the menu.
constexpr std::array<std::int32_t, 27> heldOffControls{
    27,  // INPUT_PHONE (D-pad up)
    42,  // INPUT_SNIPER_ZOOM_IN_SECONDARY (D-pad up)
    172, // INPUT_CELLPHONE_UP (D-pad up)
    19,  // INPUT_CHARACTER_WHEEL (D-pad down)
    20,  // INPUT_MULTIPLAYER_INFO (D-pad down)
    43,  // INPUT_SNIPER_ZOOM_OUT_SECONDARY (D-pad down)
    48,  // INPUT_HUD_SPECIAL (D-pad down)
    173, // INPUT_CELLPHONE_DOWN (D-pad down)
    47,  // INPUT_DETONATE (D-pad left)
    52,  // INPUT_CONTEXT_SECONDARY (D-pad left)
    58,  // INPUT_THROW_GRENADE (D-pad left)
    85,  // INPUT_VEH_RADIO_WHEEL (D-pad left)
    174, // INPUT_CELLPHONE_LEFT (D-pad left)
    46,  // INPUT_TALK (D-pad right)
    51,  // INPUT_CONTEXT (D-pad right)
    54,  // INPUT_WEAPON_SPECIAL_TWO (D-pad right)
    74,  // INPUT_VEH_HEADLIGHT (D-pad right)
    175, // INPUT_CELLPHONE_RIGHT (D-pad right)
    21,  // INPUT_SPRINT (A)
    73,  // INPUT_VEH_DUCK (A)
    176, // INPUT_CELLPHONE_SELECT (A)
    201, // INPUT_FRONTEND_ACCEPT (A)
    45,  // INPUT_RELOAD (B)
    80,  // INPUT_VEH_CIN_CAM (B)
    140, // INPUT_MELEE_ATTACK_LIGHT (B)
    177, // INPUT_CELLPHONE_CANCEL (B)
    202, // INPUT_FRONTEND_CANCEL (B)
};

} // namespace

void holdOffGameControls() {
    if (!padDrivesMenu()) {
        return;
    }
    for (const std::int32_t control : heldOffControls) {
        host::call(natives::DISABLE_CONTROL_ACTION, playerControls, control, false);
    }
}

} // namespace kv
