#pragma once
// The one typed wrapper through which every native is called.
//
// Arguments are pushed as 64-bit words in parameter order: integers, booleans, handles and floats
// carry their 32-bit pattern in the low half of a zero word (so -1 travels as 0x00000000FFFFFFFF
// and floats as their IEEE single bits); texts and out-parameters travel as their address, which
// stays valid until the call returns. A result is the first 32 bits of the answer read as the
// requested type, or the whole 24-byte Vector3.
#include "host/host_api.h"
#include "host/types.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace kv::host {

struct Native {
    std::uint64_t hash;
    std::string_view name;
};

namespace detail {

template <class> inline constexpr bool unsupportedType = false;

template <class T> std::uint64_t toWord(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1u : 0u;
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= 4, "natives take 32-bit integers");
        return static_cast<std::uint32_t>(value);
    } else if constexpr (std::is_array_v<T>) {
        return reinterpret_cast<std::uintptr_t>(&value[0]);
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<std::uintptr_t>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reinterpret_cast<std::uintptr_t>(value.c_str());
    } else {
        static_assert(unsupportedType<T>, "no argument word for this type (use float, not double)");
        return 0;
    }
}

template <class R> R fromResult(const std::uint64_t* result) {
    if constexpr (std::is_same_v<R, Vector3>) {
        Vector3 v;
        std::memcpy(static_cast<void*>(&v), result, sizeof v);
        return v;
    } else if constexpr (std::is_same_v<R, bool>) {
        std::int32_t low = 0;
        std::memcpy(&low, result, sizeof low);
        return low != 0;
    } else {
        static_assert(sizeof(R) == 4, "native results are 32-bit values or a Vector3");
        R value{};
        std::memcpy(&value, result, sizeof value);
        return value;
    }
}

} // namespace detail

// Always inlined: each call is the host's own three steps, with no call of its own around them.
#if defined(_MSC_VER) && !defined(__clang__)
#define KV_ALWAYS_INLINE __forceinline
#else
#define KV_ALWAYS_INLINE [[gnu::always_inline]] inline
#endif

template <class R = void, class... Args>
KV_ALWAYS_INLINE R call(const Native& native, const Args&... args) {
    hostFunctions.nativeInit(native.hash);
    (hostFunctions.nativePush64(detail::toWord(args)), ...);
    std::uint64_t* result = hostFunctions.nativeCall();
    if constexpr (!std::is_void_v<R>) {
        return detail::fromResult<R>(result);
    }
}

} // namespace kv::host
