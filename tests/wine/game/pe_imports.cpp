#include "pe_imports.h"

#include "common/files.h"

#include <windows.h>

#include <cstring>

namespace kv::wine {

namespace {

// The file's bytes with bounds-checked reads at file offsets and at RVAs (mapped through the
// section table).
class PeFile {
  public:
    explicit PeFile(std::string bytes) : bytes_(std::move(bytes)) {}

    template <class T> std::optional<T> at(std::size_t offset) const {
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) {
            return std::nullopt;
        }
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    // Reads the section table; false when the headers are not a 64-bit PE image's.
    bool readHeaders() {
        const auto dos = at<IMAGE_DOS_HEADER>(0);
        if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0) {
            return false;
        }
        const auto headerOffset = static_cast<std::size_t>(dos->e_lfanew);
        const auto nt = at<IMAGE_NT_HEADERS64>(headerOffset);
        if (!nt || nt->Signature != IMAGE_NT_SIGNATURE ||
            nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC ||
            nt->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) {
            return false;
        }
        importRva_ = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        const std::size_t sectionsOffset = headerOffset +
                                           offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                                           nt->FileHeader.SizeOfOptionalHeader;
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const auto section =
                at<IMAGE_SECTION_HEADER>(sectionsOffset + i * sizeof(IMAGE_SECTION_HEADER));
            if (!section) {
                return false;
            }
            sections_.push_back(*section);
        }
        return true;
    }

    DWORD importRva() const { return importRva_; }

    // The file offset of an RVA, when a section holds it in the file.
    std::optional<std::size_t> offsetOf(DWORD rva) const {
        for (const IMAGE_SECTION_HEADER& section : sections_) {
            if (rva >= section.VirtualAddress &&
                rva - section.VirtualAddress < section.SizeOfRawData) {
                return static_cast<std::size_t>(section.PointerToRawData) +
                       (rva - section.VirtualAddress);
            }
        }
        return std::nullopt;
    }

    template <class T> std::optional<T> atRva(DWORD rva) const {
        const auto offset = offsetOf(rva);
        return offset ? at<T>(*offset) : std::nullopt;
    }

    // The zero-terminated text at an RVA.
    std::optional<std::string> textAt(DWORD rva) const {
        const auto offset = offsetOf(rva);
        if (!offset || *offset >= bytes_.size()) {
            return std::nullopt;
        }
        const std::size_t end = bytes_.find('\0', *offset);
        if (end == std::string::npos) {
            return std::nullopt;
        }
        return bytes_.substr(*offset, end - *offset);
    }

  private:
    std::string bytes_;
    std::vector<IMAGE_SECTION_HEADER> sections_;
    DWORD importRva_ = 0;
};

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _stricmp(a.c_str(), b.c_str()) == 0;
}

} // namespace

std::optional<std::vector<std::string>> importedNames(const std::filesystem::path& file,
                                                      const std::string& dll) {
    PeFile pe(readFile(file));
    if (!pe.readHeaders()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    if (pe.importRva() == 0) {
        return names;
    }
    for (DWORD descriptorRva = pe.importRva();; descriptorRva += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto descriptor = pe.atRva<IMAGE_IMPORT_DESCRIPTOR>(descriptorRva);
        if (!descriptor) {
            return std::nullopt;
        }
        if (descriptor->Name == 0) {
            return names; // the all-zero descriptor ends the table
        }
        const auto name = pe.textAt(descriptor->Name);
        if (!name) {
            return std::nullopt;
        }
        if (!sameName(*name, dll)) {
            continue;
        }
        // The lookup table names the imports; without one, the address table holds the same
        // entries until the loader binds them.
        const DWORD lookupRva = descriptor->OriginalFirstThunk ? descriptor->OriginalFirstThunk
                                                               : descriptor->FirstThunk;
        for (DWORD entryRva = lookupRva;; entryRva += sizeof(ULONGLONG)) {
            const auto entry = pe.atRva<ULONGLONG>(entryRva);
            if (!entry) {
                return std::nullopt;
            }
            if (*entry == 0) {
                break;
            }
            if (*entry & IMAGE_ORDINAL_FLAG64) {
                continue; // imported by number: no name to look for
            }
            // IMAGE_IMPORT_BY_NAME: a two-byte hint, then the name.
            const auto imported = pe.textAt(static_cast<DWORD>(*entry & 0x7fffffffu) + 2);
            if (!imported) {
                return std::nullopt;
            }
            names.push_back(*imported);
        }
    }
}

} // namespace kv::wine
