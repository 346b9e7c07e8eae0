#pragma once
// The native half of a stand-in host: the table of natives the world answers, the call protocol
// (init, push, call), and the recording of every call into the frame under way. The Linux host
// (host.h) and the stand-in ScriptHookV.dll (standin/windows/) both build on it, so they dispatch
// and record natives the same way.
#include "standin/records.h"
#include "standin/world.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::standin {

struct NativeDefinition {
    std::string name;
    std::string argKinds; // one letter per argument word: i f s p (int, float, text, address)
    NativeHandler handler;
};

class NativeHost {
  public:
    NativeHost() = default;
    virtual ~NativeHost() = default;
    NativeHost(const NativeHost&) = delete;
    NativeHost& operator=(const NativeHost&) = delete;

    // Answers the game's native of that name (standin/game_natives.h: its hash and the arguments
    // the game reads) with the handler. A call that pushes more or fewer arguments than the game
    // reads is recorded as such (NativeCallRecord::argCountRight).
    void defineNative(std::string_view name, NativeHandler handler = {});
    // The number of arguments a defined native takes, or nothing for an unknown hash.
    std::optional<std::size_t> argumentCount(std::uint64_t hash) const;
    World world;

    // The three native-call host functions. Every call is recorded into recording() with its
    // arguments decoded by the native's argument kinds; an unknown hash is recorded as "?0x...".
    void nativeInit(std::uint64_t hash);
    void nativePush64(std::uint64_t word);
    std::uint64_t* nativeCall();

  protected:
    // The record of the frame under way.
    virtual FrameRecord& recording() = 0;

  private:
    std::map<std::uint64_t, NativeDefinition> natives_;
    std::uint64_t pendingHash_ = 0;
    std::vector<std::uint64_t> pendingWords_;
    std::array<std::uint64_t, 4> result_{};
};

} // namespace kv::standin
