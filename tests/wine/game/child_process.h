#pragma once
// A second game process, started by a scenario to be killed or to exit on its own: this same
// program with "child NAME" on its command line, from the same folder. A child tells its parent
// that it has reached the moment the parent waits for through a named event.
#include <windows.h>

#include <string>

namespace kv::wine {

class Child {
  public:
    // Starts "child name"; false from started() when it could not start.
    explicit Child(const std::string& name);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return process_ != nullptr; }
    // Waits up to ms for the child's signal; false when it did not come.
    bool waitForSignal(DWORD ms);
    // Ends the child at once, as a crash or the task manager would.
    void kill();
    // Waits up to ms for the child to end; its exit code, or STILL_ACTIVE when it did not end.
    DWORD waitForExit(DWORD ms);

  private:
    HANDLE process_ = nullptr;
    HANDLE signal_ = nullptr;
};

// In a child: raises the signal its parent waits for.
void signalParent();

} // namespace kv::wine
