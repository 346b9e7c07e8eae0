#pragma once
// Counts the heap allocations of the whole benchmark binary: global operator new and the C
// runtime's malloc, calloc and realloc are replaced by counting versions (not under the
// sanitizers, which bring their own allocator).
#include <cstdint>

namespace kv::bench {

// Allocations so far, of every thread.
std::uint64_t allocationCount();
// Whether allocations are counted in this build.
bool allocationsCounted();

} // namespace kv::bench
