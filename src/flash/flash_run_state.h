#pragma once
// The writable Flash run, private to flash/ (and the tests that set up a run).
#include "flash/flash_run.h"

namespace kv::flash {

extern FlashRun run;

} // namespace kv::flash
