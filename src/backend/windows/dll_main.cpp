// The library entry: register with the host on attach, unregister on detach, nothing else.
#include "app/entry.h"

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        kv::attachToHost(module);
        break;
    case DLL_PROCESS_DETACH:
        kv::detachFromHost(module);
        break;
    default:
        break;
    }
    return TRUE;
}
