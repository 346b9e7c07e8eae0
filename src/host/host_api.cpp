/*
 * Holds the shared host function table and checks it for gaps.
 */
#include "host/host_api.h"

namespace kv::host {

// Constant-initialized to null pointers, so complete() starts out false.
HostFunctions hostFunctions;

bool HostFunctions::complete() const {
    return scriptRegister && scriptUnregister && keyboardHandlerRegister &&
           keyboardHandlerUnregister && scriptWait && nativeInit && nativePush64 && nativeCall;
}

} // namespace kv::host
