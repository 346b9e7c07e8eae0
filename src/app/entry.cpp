#include "app/entry.h"

#include "app/script.h"
#include "core/input.h"
#include "host/host_api.h"

namespace kv {

void attachToHost(void* module) {
    if (!host::bindHost()) {
        return;
    }
    host::hostFunctions.scriptRegister(module, scriptMain);
    host::hostFunctions.keyboardHandlerRegister(keyboardHandler);
}

void detachFromHost(void* module) {
    if (!host::hostFunctions.complete()) {
        return;
    }
    host::hostFunctions.scriptUnregister(module);
    host::hostFunctions.keyboardHandlerUnregister(keyboardHandler);
}

} // namespace kv
