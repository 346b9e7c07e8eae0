#pragma once
// The soak's view of its own memory.
#include <cstdint>

namespace kv::soak {

// Bytes of heap in use right now (allocated and not yet freed).
std::uint64_t heapInUse();
// The process's peak resident set so far, in bytes.
std::uint64_t peakResident();

} // namespace kv::soak
