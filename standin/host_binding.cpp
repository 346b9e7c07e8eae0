// The Linux build's host binding: the plug-in's host table points at the stand-in host.
#include "host/host_api.h"
#include "standin/host.h"

namespace kv::host {

namespace {

using standin::Host;

void scriptRegister(void* module, ScriptMainFn fn) {
    // The host is looked up at each call, here and in the wrappers below, so a table bound once
    // reaches whichever host is current.
    Host::current().scriptRegister(module, fn);
}
void scriptUnregister(void* module) {
    Host::current().scriptUnregister(module);
}
void keyboardHandlerRegister(KeyboardHandlerFn fn) {
    Host::current().keyboardHandlerRegister(fn);
}
void keyboardHandlerUnregister(KeyboardHandlerFn fn) {
    Host::current().keyboardHandlerUnregister(fn);
}
void scriptWait(std::uint32_t ms) {
    Host::current().scriptWait(ms);
}
void nativeInit(std::uint64_t hash) {
    Host::current().nativeInit(hash);
}
void nativePush64(std::uint64_t word) {
    Host::current().nativePush64(word);
}
std::uint64_t* nativeCall() {
    // The pointer leads into the host's own result buffer, which the next native call overwrites;
    // read the result before then.
    return Host::current().nativeCall();
}

template <class Fn> void offer(const char* name, Fn function, Fn& target) {
    // A hidden function is offered as null. Both parameters share Fn, so a wrapper whose signature
    // differs from its slot does not compile.
    target = Host::current().exportHidden(name) ? nullptr : function;
}

} // namespace

bool bindHost() {
    // Filled aside and published only when complete, so a failed binding leaves hostFunctions as
    // it was.
    HostFunctions found;
    offer("scriptRegister", &scriptRegister, found.scriptRegister);
    offer("scriptUnregister", &scriptUnregister, found.scriptUnregister);
    offer("keyboardHandlerRegister", &keyboardHandlerRegister, found.keyboardHandlerRegister);
    offer("keyboardHandlerUnregister", &keyboardHandlerUnregister, found.keyboardHandlerUnregister);
    offer("scriptWait", &scriptWait, found.scriptWait);
    offer("nativeInit", &nativeInit, found.nativeInit);
    offer("nativePush64", &nativePush64, found.nativePush64);
    offer("nativeCall", &nativeCall, found.nativeCall);
    if (!found.complete()) {
        return false;
    }
    hostFunctions = found;
    return true;
}

} // namespace kv::host
