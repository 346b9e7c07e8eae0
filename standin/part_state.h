#pragma once
// The parts' own records, as tests and tools set a situation up directly: each part's header
// declares its record as part::<unit>::record, which no other folder of the plug-in writes.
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
