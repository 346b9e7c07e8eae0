#pragma once
// The small game world the stand-in host's natives act on.
#include "host/types.h"
#include "standin/camera.h"
#include "standin/geometry.h"
#include "standin/records.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv::standin {

class Host;
class NativeHost;

// A solid axis-aligned box standing in the scene: a wall, a platform, a step.
struct Box {
    float minX = 0.0f, minY = 0.0f, minZ = 0.0f;
    float maxX = 0.0f, maxY = 0.0f, maxZ = 0.0f;
};

// A rectangle where the land gives way to a basin with its floor at bottomZ.
struct Basin {
    float minX = 0.0f, minY = 0.0f;
    float maxX = 0.0f, maxY = 0.0f;
    float bottomZ = 0.0f;
};

// Water standing in a rectangle up to surfaceZ wherever the floor there lies no higher: a lake in
// a basin, with its shore at the level of the water and dry land beside it.
struct Lake {
    float minX = 0.0f, minY = 0.0f;
    float maxX = 0.0f, maxY = 0.0f;
    float surfaceZ = 0.0f;
};

// What line probes hit: flat land at groundZ except over the basins, and the boxes. The sea level,
// waterZ, fills whatever lies below it everywhere (the basins, when it is below groundZ); each lake
// fills its own rectangle.
struct Scene {
    float groundZ = 0.0f;
    float waterZ = -1000.0f;
    std::vector<Box> boxes;
    std::vector<Basin> basins;
    std::vector<Lake> lakes;

    // The first point where the segment from a to b meets a solid surface; exact on the face it
    // enters. Water does not stop a probe.
    std::optional<Point3> firstHit(const Point3& a, const Point3& b) const;
    // The highest solid surface at or below z at (x, y).
    float floorBelow(float x, float y, float z) const;
    // The highest water surface standing at (x, y) over the floor below z, or at its level (a
    // shore); none where it is dry.
    std::optional<float> waterAt(float x, float y, float z) const;
    // Whether a body standing at (x, y) from bottomZ to topZ would be inside a box.
    bool boxAt(float x, float y, float bottomZ, float topZ) const;
};

// A line probe started and not yet asked for its result.
struct ProbeResult {
    std::int32_t hit = 0;
    Point3 end; // (0, 0, 0) when nothing was hit
};

struct World {
    // player
    Player playerId = 0;
    Ped playerPed = 1;
    bool shooting = false;
    bool lockedOn = false; // IS_PLAYER_TARGETTING_ANYTHING: locked on to a target
    float speed = 0.0f;    // GET_ENTITY_SPEED
    float heading = 0.0f;  // GET_ENTITY_HEADING

    // game time scale as last set
    float timeScale = 1.0f;
    std::string timecycleModifier; // empty when cleared
    float timecycleStrength = 0.0f;

    // the game's language (GET_CURRENT_LANGUAGE): 0 English, 2 German, 7 Russian, 10 Japanese...
    std::int32_t gameLanguage = 0;

    // screen
    std::int32_t screenWidth = 1920;
    std::int32_t screenHeight = 1080;

    // text style set by the SET_TEXT_* natives for the next _DRAW_TEXT
    DrawnText pendingText;

    // --- the player ped's body, moved once per frame by stepFrame ---
    Point3 position{0.0f, 0.0f, 1.0f}; // about a metre above the feet, as the game reports it
    Point3 velocity;
    bool velocitySet = false; // SET_ENTITY_VELOCITY was called in this frame
    float pitch = 0.0f;       // the yaw is heading
    float roll = 0.0f;
    // GET_ENTITY_HEIGHT_ABOVE_GROUND when set; else the height above the floor of the scene.
    std::optional<float> heightAboveGround;
    bool swimming = false; // and the ped swims anyway while its position is under water
    bool ragdoll = false;
    bool gettingUp = false;
    bool climbing = false;
    bool inVehicle = false;
    bool freeAiming = false; // IS_PLAYER_FREE_AIMING

    // --- controls and camera ---
    // Controls held, by (input group, control); every other control reads 127, at rest.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> controls;
    void holdControl(std::int32_t group, std::int32_t control, std::int32_t value = 254) {
        controls[{group, control}] = value;
    }
    void releaseControl(std::int32_t group, std::int32_t control) {
        controls.erase({group, control});
    }
    float cameraYaw = 0.0f;    // GET_GAMEPLAY_CAM_ROT's z: -180 to 180
    std::int32_t viewMode = 1; // GET_FOLLOW_PED_CAM_VIEW_MODE: 4 is the first-person view
    // The camera _WORLD3D_TO_SCREEN2D projects through: aimed by aimCamera, held for a frame.
    FollowCamera camera;
    // Aims the camera behind the ped as it stands now, at cameraYaw; the host does so at the
    // start of every frame.
    void aimCamera();

    // --- what line probes and the water ask about ---
    Scene scene;
    std::map<std::int32_t, ProbeResult> pendingProbes;
    std::int32_t nextProbe = 1;

    // --- animation and particles ---
    std::string animation; // "dictionary/clip" playing, empty when the ped moves on its own
    float animationRate = 1.0f;
    bool ptfxAssetLoaded = false;    // becomes true when requested
    bool loopedEffectExists = false; // DOES_PARTICLE_FX_LOOPED_EXIST's answer
    int sparkBursts = 0;

    // Moves the ped by its velocity over one frame of ms real milliseconds at the game time
    // scale: gravity while its feet are off the floor, boxes stop it sideways, the floor stops
    // its fall, and on the floor a ped whose velocity nobody set this frame brakes to a halt.
    // speed follows the velocity.
    void stepFrame(int ms);
    // More than half a metre under the water surface, over ground lower than the water.
    bool submerged() const;
};

// The natives each part of the world answers; the host's constructor defines them all.
void defineBasicNatives(NativeHost& host);
void defineDrawingNatives(NativeHost& host);
void defineFlashNatives(NativeHost& host);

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
