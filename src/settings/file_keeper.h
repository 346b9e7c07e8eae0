#pragma once
// Keeps the settings file on disc in step with its text in memory, off the game's frame. The frame
// hands over each new text; one keeper thread writes the newest it was given (a later text makes
// an earlier one still waiting unnecessary) and asks about once a second whether somebody else has
// edited the file, reading it when they have. A write that another program keeps from happening
// is tried again until it is done or a newer text takes its place. The keeper lives while the game
// ticks and ends by itself about a quarter of a second after the ticks stop; the next tick starts
// it again. Where no thread can be started, the frame does the same work in line.
#include "platform/platform.h"
#include "settings/file_encoding.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// A file's text as read, and how the read went: the text is empty unless the file was read.
struct FileContent {
    ini::FileText text;
    platform::FileRead read = platform::FileRead::missing;
};

// Reads a whole file and decodes it.
FileContent readFileContent(const std::string& path);

// Starts keeping the settings file at path: reads it (the start-up's read) and gives what it read.
FileContent startFileKeeper(const std::string& path);
// Hands over the settings file's newest bytes; they reach the disc soon (in line, at once).
void writeFileSoon(std::string bytes);
// Called once a tick: tells the keeper the game still runs (starting it again after a pause) and
// gives the file as somebody else left it, when they edited it and no text was handed over after
// the keeper had taken the last one before it read the file (a text handed over later is written
// next, over the edit). An edit that could not be read is given too (its text empty): the keeper
// reads it again about a second later.
std::optional<FileContent> keepSettingsFile(std::int32_t nowMs);

// Whether a text handed over has not reached the disc yet, and why the last try to write failed
// (written while none failed yet).
struct FileWriteWait {
    bool waiting = false;
    platform::FileWrite lastTry = platform::FileWrite::written;
};
FileWriteWait fileWriteWait();

// Writes the newest bytes handed over unless their write has ended, on the calling thread and
// without waiting for the keeper: for the plug-in's unload and the process's end (where the
// keeper may have been stopped in the middle of it). A file another program holds is tried again
// for at most a tenth of a second in all.
void settleFileWrites();
// Back to the at-load state: nothing kept, nothing waiting (the keeper must have ended).
void resetFileKeeper();

} // namespace kv
