#include "app/entry.h"

#include "app/script.h"
#include "core/input.h"
#include "host/host_api.h"
#include "settings/file_text.h"

namespace kv {

void attachToHost(void* module) {
    if (!host::bindHost()) {
        return;
    }
    host::hostFunctions.scriptRegister(module, scriptMain);
    host::hostFunctions.keyboardHandlerRegister(keyboardHandler);
}

void detachFromHost(void* module) {
    // A change not yet on disc is written now, on this thread: at the process's end the keeper
    // thread is already gone, and at an unload the plug-in's code is about to be.
    writeSettingsFileNow();
    if (!host::hostFunctions.complete()) {
        return;
    }
    host::hostFunctions.scriptUnregister(module);
    host::hostFunctions.keyboardHandlerUnregister(keyboardHandler);
}

} // namespace kv
