#pragma once
// Lets the sandbox and the tests play what other programs and the disc do to a file on Windows:
// a virus scanner, a cloud-sync client or an editor holding it open, a disc or a folder that
// refuses a write. Safe to change while the plug-in's threads use the files.
#include "platform/platform.h"

#include <optional>
#include <string>

namespace kv::platform {

enum class FileHold {
    none,
    writes,    // opened without delete sharing: the file may be read but not replaced
    everything // opened with no sharing at all: it may be neither read nor replaced
};
// Holds the file at path (the plug-in's spelling) until it is held again with none.
void holdFile(const std::string& path, FileHold hold);
// Every replacement from now on fails with outcome (not written), until it is set to nothing.
void failReplacements(std::optional<FileWrite> outcome);
// No file held and no failure set.
void clearFileFaults();

} // namespace kv::platform
