#pragma once
// The small game world the stand-in host's natives act on.
#include "host/types.h"
#include "standin/records.h"

#include <array>
#include <cstdint>
#include <string>

namespace kv::standin {

class Host;
class NativeHost;

struct World {
    // player
    Player playerId = 0;
    Ped playerPed = 1;
    bool shooting = false;
    float speed = 0.0f;   // GET_ENTITY_SPEED
    float heading = 0.0f; // GET_ENTITY_HEADING

    // game time scale as last set
    float timeScale = 1.0f;
    std::string timecycleModifier; // empty when cleared
    float timecycleStrength = 0.0f;

    // screen
    std::int32_t screenWidth = 1920;
    std::int32_t screenHeight = 1080;

    // text style set by the SET_TEXT_* natives for the next _DRAW_TEXT
    DrawnText pendingText;
};

// The natives each part of the world answers; the host's constructor defines them all.
void defineBasicNatives(NativeHost& host);
void defineDrawingNatives(NativeHost& host);

// What a native handler sees: its argument words, its result and the host.
class NativeContext {
  public:
    NativeContext(NativeHost& host, const std::vector<std::uint64_t>& words,
                  std::array<std::uint64_t, 4>& result, FrameRecord& frame)
        : host(host), frame(frame), words_(words), result_(result) {}

    std::int32_t intArg(std::size_t index) const;
    float floatArg(std::size_t index) const;
    std::string textArg(std::size_t index) const;
    template <class T> T* pointerArg(std::size_t index) const {
        return reinterpret_cast<T*>(static_cast<std::uintptr_t>(words_.at(index)));
    }
    void returnInt(std::int32_t value);
    void returnFloat(float value);
    void returnVector(const Vector3& value);

    NativeHost& host;
    FrameRecord& frame;
    World& world() const;

  private:
    const std::vector<std::uint64_t>& words_;
    std::array<std::uint64_t, 4>& result_;
};

} // namespace kv::standin
