#pragma once
// Keeps the settings file on disc in step with its text in memory, off the game's frame. The frame
// hands over each new text; one keeper thread writes the newest it was given (a later text makes
// an earlier one still waiting unnecessary) and asks about once a second whether somebody else has
// edited the file, reading it when they have. The keeper lives while the game ticks and ends by
// itself about a quarter of a second after the ticks stop, once nothing is left to write; the next
// tick starts it again. Where no thread can be started, the frame does the same work in line.
#include "settings/file_encoding.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// A settings file edited elsewhere, as the keeper found it.
struct EditedFile {
    ini::FileText text; // empty when the file is gone or cannot be read
    bool gone = false;  // the file was removed: there is nothing to read again
    bool readable = true;
};

// Starts keeping the settings file at path (at start-up, after the file was read).
void startFileKeeper(const std::string& path);
// Hands over the settings file's newest bytes; they reach the disc soon (in line, at once).
void writeFileSoon(std::string bytes);
// Called once a tick: tells the keeper the game still runs (starting it again after a pause) and
// gives the file as somebody else left it, when they edited it and no change of the plug-in's own
// was handed over since it was read (that change, written next, wins).
std::optional<EditedFile> keepSettingsFile(std::int32_t nowMs);
// Writes the newest bytes handed over unless their write has ended, on the calling thread and
// without waiting for the keeper: for the plug-in's unload and the process's end (where the
// keeper may have been stopped in the middle of it).
void settleFileWrites();
// Back to the at-load state: nothing kept, nothing waiting (the keeper must have ended).
void resetFileKeeper();

} // namespace kv
