#pragma once
// A host that answers natives without recording anything: a fixed answer per native, chosen so
// that the plug-in runs on the ground with a wall ahead when Flash mode is on. It never
// allocates. The benchmarks put its three native-call functions into the host table in place of
// the stand-in's.
//
// It also records one tick's native calls (hash and argument words) and replays them through the
// same host table: the floor a tick's cost is held against.
#include <cstdint>
#include <vector>

namespace kv::bench {

// Puts the quiet host's native-call functions into the host table.
void answerQuietly();

struct RecordedCall {
    std::uint64_t hash;
    std::uint32_t wordCount;
    std::uint64_t words[16];
};

// Runs fn with every native call recorded on the way to the quiet host. Out-parameter addresses
// are recorded as addresses in the quiet host's own scratch area, so a replay writes there.
template <class Fn> std::vector<RecordedCall> recordCalls(Fn fn);
void startRecording(std::vector<RecordedCall>& into);
void stopRecording();

// Makes the recorded calls again through the host table, arguments as recorded.
void replay(const std::vector<RecordedCall>& calls);

template <class Fn> std::vector<RecordedCall> recordCalls(Fn fn) {
    std::vector<RecordedCall> calls;
    calls.reserve(1024);
    startRecording(calls);
    fn();
    stopRecording();
    return calls;
}

} // namespace kv::bench
