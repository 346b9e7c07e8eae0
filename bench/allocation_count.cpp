/*
 * Each replaced allocation function adds one to a shared atomic counter, then gets its memory from
 * glibc's __libc_ functions. The blocks are therefore ordinary glibc blocks, and the operator
 * delete overloads can hand them to std::free. Frees do not lower the counter, so a caller reads
 * it before and after the work and takes the difference. With KRONAVELL_NO_ALLOCATION_COUNT
 * defined nothing is replaced and the count stays 0.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifdef KRONAVELL_NO_ALLOCATION_COUNT

namespace kv::bench {

std::uint64_t allocationCount() {
    return 0;
}

bool allocationsCounted() {
    return false;
}

} // namespace kv::bench

#else

namespace {

// Constant-initialised, so allocations made by static constructors before main are counted too.
std::atomic<std::uint64_t> allocations{0};

void count() {
    // Relaxed is enough: only the total matters, and no other data is published through the
    // counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

namespace kv::bench {

std::uint64_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

bool allocationsCounted() {
    return true;
}

} // namespace kv::bench

// glibc's own allocator under its internal names.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
extern "C" void* __libc_memalign(std::size_t alignment, std::size_t size);

extern "C" void* malloc(std::size_t size) {
    count();
    return __libc_malloc(size);
}

// The underscore keeps the parameter from hiding count(), which the body calls.
extern "C" void* calloc(std::size_t count_, std::size_t size) {
    count();
    return __libc_calloc(count_, size);
}

extern "C" void* realloc(void* pointer, std::size_t size) {
    count();
    return __libc_realloc(pointer, size);
}

namespace {

// Goes to __libc_malloc rather than malloc, which would count the same request twice. Size 0
// becomes 1 because operator new must return a non-null pointer.
void* allocate(std::size_t size) {
    count();
    if (void* p = __libc_malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    count();
    if (void* p = __libc_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Does not share allocate(), whose throw would end the program inside a noexcept function; failure
// comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    count();
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    count();
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

#endif
