#pragma once
// The writable Flash run, private to flash/ (and the tests that set up a run).
#include "flash/flash_run.h"

namespace kv::flash {

struct Writer {
    static constexpr FlashRun& run = owned.record;
};

inline constexpr FlashRun& run = Writer::run;

} // namespace kv::flash
