/*
 * The constructor walks the loaded module's import descriptors to the first slot matching both
 * names, keeps its address and old value, then overwrites it. The destructor writes that value
 * back, or does nothing when no slot matched. The slot lies inside the module's image, so the
 * module must stay loaded while the patch lives.
 */
#include "import_patch.h"

#include <cstring>

namespace kv::wine {

namespace {

void writeSlot(ULONGLONG* slot, ULONGLONG value) {
    DWORD oldProtection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtection);
    *slot = value;
    // VirtualProtect fails without a place for the old protection, so the variable is passed
    // again.
    VirtualProtect(slot, sizeof *slot, oldProtection, &oldProtection);
}

} // namespace

ImportPatch::ImportPatch(HMODULE module, const char* dll, const char* name, void* replacement) {
    // A loaded image: every RVA is an offset from the module's base.
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const DWORD importRva =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (importRva == 0) {
        return;
    }
    for (auto* descriptor = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + importRva);
         descriptor->Name != 0; ++descriptor) {
        // After loading, the address table holds function addresses, so names can only come from
        // the separate lookup table.
        if (_stricmp(reinterpret_cast<const char*>(base + descriptor->Name), dll) != 0 ||
            descriptor->OriginalFirstThunk == 0) {
            continue;
        }
        const auto* names =
            reinterpret_cast<const ULONGLONG*>(base + descriptor->OriginalFirstThunk);
        auto* addresses = reinterpret_cast<ULONGLONG*>(base + descriptor->FirstThunk);
        // Both tables run in parallel: the third name's address is in the third slot.
        for (; *names != 0; ++names, ++addresses) {
            // An import by ordinal has no name to compare.
            if (*names & IMAGE_ORDINAL_FLAG64) {
                continue;
            }
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + *names);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0) {
                slot_ = addresses;
                original_ = *addresses;
                writeSlot(slot_, reinterpret_cast<ULONGLONG>(replacement));
                return;
            }
        }
    }
}

ImportPatch::~ImportPatch() {
    if (slot_ != nullptr) {
        writeSlot(slot_, original_);
    }
}

} // namespace kv::wine
