// The plug-in's threads through the real Win32 calls. A thread holds a reference of its own on the
// plug-in's module and gives it back as it ends, with FreeLibraryAndExitThread: an unload by the
// host then waits for the thread to end instead of pulling its code from under it, and the thread
// never returns into code that is gone.
#include "platform/platform.h"

#include <windows.h>

namespace kv::platform {

namespace {

HMODULE ownModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ownModule), &module);
    return module;
}

DWORD WINAPI threadMain(LPVOID parameter) {
    const auto body = reinterpret_cast<void (*)()>(parameter);
    body();
    FreeLibraryAndExitThread(ownModule(), 0);
}

} // namespace

bool startThread(void (*body)()) {
    // The thread's own reference, given back when it ends.
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&ownModule), &module)) {
        return false;
    }
    HANDLE thread =
        CreateThread(nullptr, 0, threadMain, reinterpret_cast<LPVOID>(body), 0, nullptr);
    if (thread == nullptr) {
        FreeLibrary(module);
        return false;
    }
    CloseHandle(thread);
    return true;
}

void sleepMs(std::uint32_t ms) {
    Sleep(ms);
}

} // namespace kv::platform
