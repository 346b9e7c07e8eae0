// The eight host functions, defined under the declarations the plug-in imports them by
// (script_hook_v.h): their names are the MSVC-decorated ones of the real ScriptHookV.dll, and the
// plug-in's ScriptHookV.def exports them.
#include "backend/windows/script_hook_v.h"
#include "standin/windows/fibre_host.h"

#include <cstdint>

using kv::standin::FibreHost;

namespace {

// The same arguments in the host's Windows types: handed over as they are.
kv::host::KeyboardHandlerFn asHandler(ScriptHookKeyboardFn handler) {
    return reinterpret_cast<kv::host::KeyboardHandlerFn>(handler);
}

} // namespace

void scriptRegister(HINSTANCE module, ScriptHookMainFn scriptMain) {
    FibreHost::instance().scriptRegister(module, scriptMain);
}

void scriptUnregister(HINSTANCE module) {
    FibreHost::instance().scriptUnregister(module);
}

void keyboardHandlerRegister(ScriptHookKeyboardFn handler) {
    FibreHost::instance().keyboardHandlerRegister(asHandler(handler));
}

void keyboardHandlerUnregister(ScriptHookKeyboardFn handler) {
    FibreHost::instance().keyboardHandlerUnregister(asHandler(handler));
}

void scriptWait(DWORD ms) {
    FibreHost::instance().scriptWait(ms);
}

void nativeInit(unsigned long long hash) {
    FibreHost::instance().nativeInit(hash);
}

void nativePush64(unsigned long long word) {
    FibreHost::instance().nativePush64(word);
}

unsigned long long* nativeCall() {
    return FibreHost::instance().nativeCall();
}
