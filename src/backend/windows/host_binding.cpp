// Binds the host table to the eight functions Kronavell.asi imports from ScriptHookV.dll. They are
// static imports, so the Windows loader has loaded the host and bound them before the library
// entry runs (or refused to load the plug-in at all); nothing is looked up here.
#include "backend/windows/script_hook_v.h"
#include "host/host_api.h"

#include <cstdint>

namespace kv::host {

namespace {

// The host's types spell the same arguments with Windows types (DWORD, WORD, BYTE, BOOL): the
// same sizes and the same calling convention, so the handler is handed over as it is.
ScriptHookKeyboardFn asHostHandler(KeyboardHandlerFn handler) {
    return reinterpret_cast<ScriptHookKeyboardFn>(handler);
}

void callScriptRegister(void* module, ScriptMainFn scriptMain) {
    ::scriptRegister(static_cast<HINSTANCE>(module), scriptMain);
}

void callScriptUnregister(void* module) {
    ::scriptUnregister(static_cast<HINSTANCE>(module));
}

void callKeyboardHandlerRegister(KeyboardHandlerFn handler) {
    ::keyboardHandlerRegister(asHostHandler(handler));
}

void callKeyboardHandlerUnregister(KeyboardHandlerFn handler) {
    ::keyboardHandlerUnregister(asHostHandler(handler));
}

void callScriptWait(std::uint32_t ms) {
    ::scriptWait(ms);
}

// The native calls take and give the table's own types, but are wrapped all the same: under GCC
// the address of a function with a quoted assembler name cannot be taken (the compiler's
// indirection cell for it gets a name the assembler rejects), while a call to it works.
void callNativeInit(std::uint64_t hash) {
    ::nativeInit(hash);
}

void callNativePush64(std::uint64_t word) {
    ::nativePush64(word);
}

std::uint64_t* callNativeCall() {
    return ::nativeCall();
}

} // namespace

bool bindHost() {
    hostFunctions.scriptRegister = callScriptRegister;
    hostFunctions.scriptUnregister = callScriptUnregister;
    hostFunctions.keyboardHandlerRegister = callKeyboardHandlerRegister;
    hostFunctions.keyboardHandlerUnregister = callKeyboardHandlerUnregister;
    hostFunctions.scriptWait = callScriptWait;
    hostFunctions.nativeInit = callNativeInit;
    hostFunctions.nativePush64 = callNativePush64;
    hostFunctions.nativeCall = callNativeCall;
    return true;
}

} // namespace kv::host
