#pragma once

namespace kv::bench {

// Set when a steady tick of any case allocated.
extern bool steadyTickAllocated;

inline constexpr int caseCount = 4;
// The cases' names: "tick/<name>" and "floor/<name>" are their two benchmarks.
extern const char* const caseNames[caseCount];

} // namespace kv::bench
