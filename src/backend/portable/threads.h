#pragma once
// How the portable back end starts the plug-in's threads, so that tests decide whether work meant
// for a thread runs there, later on the test's own thread, or in line where it was asked for.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kv::platform {

enum class ThreadStarts {
    never, // startThread refuses: the plug-in does the work in line (the default)
    real,  // startThread starts a real thread
    held   // startThread keeps the body until runHeldThreads runs it on the caller's thread
};

// Sets how threads start from now on; bodies still kept from held starts are dropped.
void setThreadStarts(ThreadStarts starts);
// Runs every body kept while starts were held, in the order they were asked for; how many ran.
std::size_t runHeldThreads();
// Waits for every real thread started so far to end.
void joinThreads();
// The milliseconds held bodies asked to sleep since starts were last set (their sleeps return at
// once): how long the work would have taken on a thread of its own.
std::uint64_t heldSleepMs();
// Runs action at every sleep a held body asks for, given the milliseconds held bodies slept so far
// (this sleep included): how a test acts, as the frame would on its own thread, while the body
// waits. Setting the starts clears it.
void setHeldSleepAction(std::function<void(std::uint64_t sleptMs)> action);

} // namespace kv::platform
