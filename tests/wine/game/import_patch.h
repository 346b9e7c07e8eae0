#pragma once
// Points one entry of a loaded module's import address table at another function for as long as
// the patch lives, so the game process sees the arguments of a system call the plug-in makes
// (the message box, which would wait for a click).
#include <windows.h>

namespace kv::wine {

class ImportPatch {
  public:
    // Replaces the module's import of name from dll (matched without regard to case); active()
    // tells whether the module imports it.
    ImportPatch(HMODULE module, const char* dll, const char* name, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    bool active() const { return slot_ != nullptr; }

  private:
    ULONGLONG* slot_ = nullptr;
    ULONGLONG original_ = 0;
};

} // namespace kv::wine
