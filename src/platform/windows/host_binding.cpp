// Binds the host table to the functions of the ScriptHookV.dll already loaded in the game.
// They are looked up by their MSVC-decorated names, so no import library is needed and the same
// source builds with MinGW and with MSVC.
#include "host/host_api.h"

#include <windows.h>

namespace kv::host {

namespace {

template <class Fn> bool resolve(HMODULE module, const char* decoratedName, Fn& target) {
    target = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, decoratedName)));
    return target != nullptr;
}

} // namespace

bool bindHost() {
    HostFunctions found;
    const HMODULE module = GetModuleHandleA("ScriptHookV.dll");
    if (module == nullptr) {
        return false;
    }
    bool ok = true;
    ok &= resolve(module, "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z", found.scriptRegister);
    ok &= resolve(module, "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z", found.scriptUnregister);
    ok &= resolve(module, "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z",
                  found.keyboardHandlerRegister);
    ok &= resolve(module, "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z",
                  found.keyboardHandlerUnregister);
    ok &= resolve(module, "?scriptWait@@YAXK@Z", found.scriptWait);
    ok &= resolve(module, "?nativeInit@@YAX_K@Z", found.nativeInit);
    ok &= resolve(module, "?nativePush64@@YAX_K@Z", found.nativePush64);
    ok &= resolve(module, "?nativeCall@@YAPEA_KXZ", found.nativeCall);
    if (!ok) {
        return false;
    }
    hostFunctions = found;
    return true;
}

} // namespace kv::host
