#pragma once

namespace kv::bench {

// Set when a steady tick of any case allocated.
extern bool steadyTickAllocated;

} // namespace kv::bench
