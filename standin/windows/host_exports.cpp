// The eight host functions, as plain C functions. The library's .def file exports them under
// the MSVC-decorated C++ names the real ScriptHookV.dll uses, which is how the plug-in finds them.
#include "standin/windows/fibre_host.h"

#include <cstdint>

using kv::standin::FibreHost;

extern "C" {

void hostScriptRegister(void* module, kv::host::ScriptMainFn scriptMain) {
    FibreHost::instance().scriptRegister(module, scriptMain);
}

void hostScriptUnregister(void* module) {
    FibreHost::instance().scriptUnregister(module);
}

void hostKeyboardHandlerRegister(kv::host::KeyboardHandlerFn handler) {
    FibreHost::instance().keyboardHandlerRegister(handler);
}

void hostKeyboardHandlerUnregister(kv::host::KeyboardHandlerFn handler) {
    FibreHost::instance().keyboardHandlerUnregister(handler);
}

void hostScriptWait(std::uint32_t ms) {
    FibreHost::instance().scriptWait(ms);
}

void hostNativeInit(std::uint64_t hash) {
    FibreHost::instance().nativeInit(hash);
}

void hostNativePush64(std::uint64_t word) {
    FibreHost::instance().nativePush64(word);
}

std::uint64_t* hostNativeCall() {
    return FibreHost::instance().nativeCall();
}

} // extern "C"
