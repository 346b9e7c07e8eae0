/*
 * Stands in for the game's native calls with fixed answers. A call arrives in three steps:
 * quietInit stores the hash, quietPush adds one argument word at a time, and quietCall fills the
 * result and returns its address. All three work on the same unsynchronised globals, so calls must
 * not overlap or come from two threads at once. While a recording is on, quietCall also appends a
 * replayable copy of the call, which replay() later sends through the same host table.
 */
#include "quiet_host.h"

#include "host/host_api.h"
#include "host/types.h"
#include "standin/game_natives.h"

#include <bit>
#include <cstring>

namespace kv::bench {

namespace {

// The game's hashes, from the stand-in's own table rather than the plug-in's, looked up once.
struct GameHashes {
    const std::uint64_t GET_CONTROL_VALUE = standin::gameNative("GET_CONTROL_VALUE").hash;
    const std::uint64_t GET_ENTITY_COORDS = standin::gameNative("GET_ENTITY_COORDS").hash;
    const std::uint64_t GET_ENTITY_HEADING = standin::gameNative("GET_ENTITY_HEADING").hash;
    const std::uint64_t GET_ENTITY_HEIGHT_ABOVE_GROUND =
        standin::gameNative("GET_ENTITY_HEIGHT_ABOVE_GROUND").hash;
    const std::uint64_t GET_ENTITY_ROTATION = standin::gameNative("GET_ENTITY_ROTATION").hash;
    const std::uint64_t GET_ENTITY_SPEED = standin::gameNative("GET_ENTITY_SPEED").hash;
    const std::uint64_t GET_ENTITY_VELOCITY = standin::gameNative("GET_ENTITY_VELOCITY").hash;
    const std::uint64_t GET_FOLLOW_PED_CAM_VIEW_MODE =
        standin::gameNative("GET_FOLLOW_PED_CAM_VIEW_MODE").hash;
    const std::uint64_t GET_GAMEPLAY_CAM_ROT = standin::gameNative("GET_GAMEPLAY_CAM_ROT").hash;
    const std::uint64_t GET_WATER_HEIGHT = standin::gameNative("GET_WATER_HEIGHT").hash;
    const std::uint64_t HAS_NAMED_PTFX_ASSET_LOADED =
        standin::gameNative("HAS_NAMED_PTFX_ASSET_LOADED").hash;
    const std::uint64_t PLAYER_ID = standin::gameNative("PLAYER_ID").hash;
    const std::uint64_t PLAYER_PED_ID = standin::gameNative("PLAYER_PED_ID").hash;
    const std::uint64_t START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE =
        standin::gameNative("START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE").hash;
    const std::uint64_t _CAST_RAY_POINT_TO_POINT =
        standin::gameNative("_CAST_RAY_POINT_TO_POINT").hash;
    const std::uint64_t _GET_RAYCAST_RESULT = standin::gameNative("_GET_RAYCAST_RESULT").hash;
    const std::uint64_t _GET_SCREEN_ACTIVE_RESOLUTION =
        standin::gameNative("_GET_SCREEN_ACTIVE_RESOLUTION").hash;
    const std::uint64_t _WORLD3D_TO_SCREEN2D = standin::gameNative("_WORLD3D_TO_SCREEN2D").hash;
};
// Filled during static initialisation, so answering a call compares plain integers and looks up no
// names.
const GameHashes n;

struct Pending {
    std::uint64_t hash = 0;
    std::uint32_t count = 0;
    // The size must agree with RecordedCall::words and with the rows of scratch, since quietCall
    // indexes all three with the same argument number.
    std::uint64_t words[16] = {};
};

Pending pending;
// Shared by all natives: the pointer quietCall returns is good only until the next call overwrites
// these words.
std::uint64_t result[4] = {};
// Where a replayed call's out-parameters land: room for a Vector3 per argument.
alignas(8) unsigned char scratch[16][24];

// Borrowed from the caller of startRecording, and null while nothing is recorded.
std::vector<RecordedCall>* recording = nullptr;

// The float's bits go in the low half and the high half is zero: 90.0f becomes 0x0000000042B40000.
std::uint64_t floatWord(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

void returnVector(float x, float y, float z) {
    Vector3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    std::memcpy(result, &v, sizeof v);
}

// Takes the argument word as an address and writes there, so the word must point to writable
// memory. The size of T decides how many bytes are written, so its type must match the variable
// the caller passed.
template <class T> void out(std::uint32_t index, const T& value) {
    std::memcpy(reinterpret_cast<void*>(static_cast<std::uintptr_t>(pending.words[index])), &value,
                sizeof value);
}

// The out-parameters of a native, one bit per argument index.
std::uint32_t outParameters(std::uint64_t hash) {
    // Bits 1 to 4 are arguments 1 to 4, the ones answer() writes with out(). The masks and those
    // out() calls must be changed together: a missing bit would record the address of a caller's
    // variable, and a replay would write to it after it is gone.
    if (hash == n._GET_RAYCAST_RESULT) {
        return 0b11110;
    }
    if (hash == n.GET_WATER_HEIGHT) {
        return 0b1000;
    }
    if (hash == n._GET_SCREEN_ACTIVE_RESOLUTION) {
        return 0b11;
    }
    if (hash == n._WORLD3D_TO_SCREEN2D) {
        return 0b11000;
    }
    return 0;
}

// Relies on quietCall having zeroed the result, so a branch sets just the words it needs and an
// unknown hash answers 0.
void answer() {
    const std::uint64_t h = pending.hash;
    if (h == n.PLAYER_ID) {
        result[0] = 0;
    } else if (h == n.PLAYER_PED_ID) {
        result[0] = 1;
    } else if (h == n.GET_ENTITY_COORDS) {
        returnVector(0.0f, 0.0f, 1.0f);
    } else if (h == n.GET_ENTITY_HEADING) {
        result[0] = floatWord(90.0f);
    } else if (h == n.GET_GAMEPLAY_CAM_ROT) {
        returnVector(0.0f, 0.0f, -30.0f);
    } else if (h == n.GET_ENTITY_HEIGHT_ABOVE_GROUND) {
        result[0] = floatWord(1.0f);
    } else if (h == n.GET_CONTROL_VALUE) {
        // Sprint and forward held, no turning.
        const bool held = (pending.words[0] == 1 && pending.words[1] == 21) ||
                          (pending.words[0] == 2 && pending.words[1] == 32);
        result[0] = held ? 254 : 127;
    } else if (h == n.GET_FOLLOW_PED_CAM_VIEW_MODE) {
        result[0] = 1;
    } else if (h == n.GET_WATER_HEIGHT) {
        out(3, -100.0f);
        result[0] = 0;
    } else if (h == n._CAST_RAY_POINT_TO_POINT) {
        // The handle is never checked: _GET_RAYCAST_RESULT reports the same hit whatever handle it
        // is given.
        result[0] = 7;
    } else if (h == n._GET_RAYCAST_RESULT) {
        // Every probe hits: the ground below and the wall ahead.
        const std::int32_t hit = 1;
        Vector3 end;
        end.y = 0.5f;
        Vector3 normal;
        normal.z = 1.0f;
        const std::int32_t entity = 0;
        out(1, hit);
        out(2, end);
        out(3, normal);
        out(4, entity);
        result[0] = 2;
    } else if (h == n.GET_ENTITY_SPEED) {
        result[0] = floatWord(12.0f);
    } else if (h == n.GET_ENTITY_VELOCITY) {
        returnVector(0.0f, 12.0f, 0.0f);
    } else if (h == n.HAS_NAMED_PTFX_ASSET_LOADED) {
        result[0] = 1;
    } else if (h == n.START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE) {
        result[0] = 5;
    } else if (h == n.GET_ENTITY_ROTATION) {
        returnVector(0.0f, 0.0f, 90.0f);
    } else if (h == n._GET_SCREEN_ACTIVE_RESOLUTION) {
        out(0, std::int32_t{1920});
        out(1, std::int32_t{1080});
    } else if (h == n._WORLD3D_TO_SCREEN2D) {
        out(3, 0.5f);
        out(4, 0.5f);
        result[0] = 1;
    }
    // Everything else (the IS_PED_ tests, the particle test, every setter) answers 0.
}

void quietInit(std::uint64_t hash) {
    pending.hash = hash;
    // The old words stay in place; only those below count belong to the current call.
    pending.count = 0;
}

void quietPush(std::uint64_t word) {
    // Arguments past the sixteenth are dropped, which keeps count within the arrays that quietCall
    // indexes.
    if (pending.count < std::size(pending.words)) {
        pending.words[pending.count++] = word;
    }
}

std::uint64_t* quietCall() {
    result[0] = result[1] = result[2] = result[3] = 0;
    if (recording != nullptr) {
        // The empty braces zero the words beyond count, so nothing left from an earlier call is
        // recorded.
        RecordedCall call{pending.hash, pending.count, {}};
        const std::uint32_t outs = outParameters(pending.hash);
        for (std::uint32_t i = 0; i < pending.count; ++i) {
            // For GET_WATER_HEIGHT the mask is 0b1000, so argument 3 is recorded as scratch[3] and
            // arguments 0 to 2 as they came. Only the copy changes; the live call still writes to
            // the caller's own address.
            call.words[i] =
                (outs >> i) & 1u ? reinterpret_cast<std::uintptr_t>(scratch[i]) : pending.words[i];
        }
        // May allocate once the vector is full; recordCalls reserves room for 1024 calls.
        recording->push_back(call);
    }
    answer();
    return result;
}

} // namespace

void answerQuietly() {
    host::hostFunctions.nativeInit = quietInit;
    host::hostFunctions.nativePush64 = quietPush;
    host::hostFunctions.nativeCall = quietCall;
}

// Keeps the vector's address, so it must outlive the recording. A second start redirects the
// recording instead of nesting.
void startRecording(std::vector<RecordedCall>& into) {
    recording = &into;
}

void stopRecording() {
    recording = nullptr;
}

// Recording must be off here, or quietCall would append to a vector while it may be the one being
// walked.
void replay(const std::vector<RecordedCall>& calls) {
    // Calling through the table gives the replay the same indirect calls as a real tick.
    const host::HostFunctions& seam = host::hostFunctions;
    for (const RecordedCall& call : calls) {
        seam.nativeInit(call.hash);
        for (std::uint32_t i = 0; i < call.wordCount; ++i) {
            seam.nativePush64(call.words[i]);
        }
        std::uint64_t* answer = seam.nativeCall();
        // Emits no instructions, but makes the compiler assume the answer and memory are used, so
        // the calls' work is kept.
        asm volatile("" : : "r"(answer) : "memory");
    }
}

} // namespace kv::bench
