#pragma once
// The game's natives that the stand-in hosts know, each under the name the plug-in's code uses,
// with the game's hash and the kinds of the arguments the game's current build reads. This table
// is the stand-in's own: it never takes a hash or an argument count from the plug-in.
#include <cstdint>
#include <span>
#include <string_view>

namespace kv::standin {

struct GameNative {
    std::string_view name;        // the name in the plug-in's code
    std::string_view currentName; // the game's current name for it
    std::uint64_t hash;
    // One letter per argument the game reads: i (integer, boolean, handle, hash), f (float),
    // s (text), p (out-parameter address).
    std::string_view argKinds;
};

std::span<const GameNative> gameNatives();
// The native of that name or hash, or nullptr.
const GameNative* findGameNative(std::string_view name);
const GameNative* findGameNative(std::uint64_t hash);
// The native of that name; throws std::invalid_argument for a name the table does not hold.
const GameNative& gameNative(std::string_view name);

} // namespace kv::standin
