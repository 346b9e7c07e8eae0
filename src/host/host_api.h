#pragma once
// The eight functions the host (Script Hook V) offers a plug-in. The plug-in reaches the host only
// through this table; each build binds it to the real host or to the stand-in.
#include <cstdint>

namespace kv::host {

using ScriptMainFn = void (*)();
// Keyboard handler: key code, repeat count, scan code, then is-extended, is-with-Alt,
// was-down-before and is-up-now as 32-bit booleans.
using KeyboardHandlerFn = void (*)(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode,
                                   std::int32_t isExtended, std::int32_t isWithAlt,
                                   std::int32_t wasDownBefore, std::int32_t isUpNow);

struct HostFunctions {
    void (*scriptRegister)(void* module, ScriptMainFn scriptMain) = nullptr;
    void (*scriptUnregister)(void* module) = nullptr;
    void (*keyboardHandlerRegister)(KeyboardHandlerFn handler) = nullptr;
    void (*keyboardHandlerUnregister)(KeyboardHandlerFn handler) = nullptr;
    void (*scriptWait)(std::uint32_t ms) = nullptr;
    void (*nativeInit)(std::uint64_t hash) = nullptr;
    void (*nativePush64)(std::uint64_t word) = nullptr;
    std::uint64_t* (*nativeCall)() = nullptr;

    // True only when every function was found.
    bool complete() const;
};

// The table in use; empty until bindHost has succeeded.
extern HostFunctions hostFunctions;

// Binds the table to the running host's eight functions. Returns false, leaving the table empty,
// when the host or any one of its functions is missing. Implemented by each platform back end (on
// Windows they are static imports, which the loader has bound before the library entry runs).
bool bindHost();

} // namespace kv::host
