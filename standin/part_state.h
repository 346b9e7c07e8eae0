#pragma once
// The parts' own records, as tests and tools set a situation up directly: each part keeps its
// writable record in a header of its folder that no other part of the plug-in includes.
#include "core/frame_clock_state.h"
#include "core/input_state.h"
#include "flash/flash_run_state.h"
#include "menu/menu_state.h"
#include "settings/settings_state.h"
#include "slowmo/timescale_state.h"

#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "flash/flash_run.h"
#include "hud/indicator.h"
#include "hud/notice_box.h"
#include "menu/key_capture.h"
#include "menu/menu.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"
