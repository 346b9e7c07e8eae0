/*
 * Starts this same executable again as a child and follows it through two handles, the process and
 * a named event. The event's name travels in an environment variable that the child inherits;
 * signalParent, run in the child, opens the event by that name and sets it, which ends the
 * parent's waitForSignal.
 */
#include "child_process.h"

#include <cstdlib>

namespace kv::wine {

namespace {

constexpr const char* signalVariable = "KRONAVELL_TEST_SIGNAL";

std::wstring ownPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

} // namespace

Child::Child(const std::string& name) {
    static int children = 0;
    const std::string eventName = "kronavell-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                  std::to_string(++children);
    // Manual reset, so once the child has set it, every later wait succeeds too.
    signal_ = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
    SetEnvironmentVariableA(signalVariable, eventName.c_str());
    std::wstring command =
        L"\"" + ownPath() + L"\" child " + std::wstring(name.begin(), name.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &info)) {
        process_ = info.hProcess;
        CloseHandle(info.hThread);
    }
    // Taken back once the child has its copy, so signalParent does nothing in this process.
    SetEnvironmentVariableA(signalVariable, nullptr);
}

Child::~Child() {
    if (process_ != nullptr) {
        if (waitForExit(0) == STILL_ACTIVE) {
            kill();
        }
        CloseHandle(process_);
    }
    if (signal_ != nullptr) {
        CloseHandle(signal_);
    }
}

bool Child::waitForSignal(DWORD ms) {
    if (process_ == nullptr) {
        return false;
    }
    const HANDLE handles[] = {signal_, process_};
    // Watching the process as well ends the wait early when the child dies. If both are set, the
    // lower index wins, so a child that signalled and then exited still counts.
    return WaitForMultipleObjects(2, handles, FALSE, ms) == WAIT_OBJECT_0;
}

void Child::kill() {
    if (process_ != nullptr) {
        TerminateProcess(process_, 9);
        // TerminateProcess returns before the process is gone, hence the wait.
        WaitForSingleObject(process_, 10000);
    }
}

DWORD Child::waitForExit(DWORD ms) {
    if (process_ == nullptr || WaitForSingleObject(process_, ms) != WAIT_OBJECT_0) {
        return STILL_ACTIVE;
    }
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

void signalParent() {
    const char* name = std::getenv(signalVariable);
    if (name == nullptr) {
        return;
    }
    if (const HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name)) {
        SetEvent(event);
        CloseHandle(event);
    }
}

} // namespace kv::wine
