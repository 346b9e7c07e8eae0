/*
 * Reads memory counters as bytes; glibc leaves separately mapped blocks out of uordblks, so hblkhd
 * is added for them.
 */
#include "memory.h"

#include <malloc.h>
#include <sys/resource.h>

namespace kv::soak {

std::uint64_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::uint64_t peakResident() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024u; // reported in KiB
}

} // namespace kv::soak
