// The stand-in's follow camera, through which _WORLD3D_TO_SCREEN2D projects, and the world drawn
// under the plug-in's pictures through the same camera.
#include "host/natives.h"
#include "render/screen.h"
#include "render/world_view.h"
#include "sandbox_fixture.h"
#include "standin/native_host.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

namespace kv::sandbox {
namespace {

using standin::FollowCamera;
using standin::Point3;

// The camera: 5.5 m behind the ped's position along the yaw, 1.2 m above it and 0.4 m to its
// right, 8 degrees down, 50 degrees from the screen's top to its bottom on a 16:9 screen. Every
// expected place below was worked out by hand from those figures.
TEST(FollowCamera, SeesThePlayerAndTheWayAheadFromBehind) {
    const struct {
        const char* what;
        Point3 ped;
        float yaw;
        Point3 point;
        bool seen;
        float x, y;
    } cases[] = {
        {"the ped's position, below the middle, left of it",
         {0, 0, 1},
         0,
         {0, 0, 1},
         true,
         0.457022f,
         0.580774f},
        {"between the camera and the ped", {0, 0, 1}, 0, {0, -3, 1}, true, 0.408707f, 0.840984f},
        {"10 m ahead of a ped facing west", {0, 0, 1}, 90, {-10, 0, 1}, true, 0.484451f, 0.433046f},
        {"the same point with the ped facing north: off to the left",
         {0, 0, 1},
         0,
         {-10, 0, 1},
         false,
         0,
         0},
        {"behind the camera", {0, 0, 1}, 0, {0, -7, 1}, false, 0, 0},
        {"far below the ground", {0, 0, 1}, 0, {0, 0, -999}, false, 0, 0},
        {"the ped's position anywhere, at any yaw",
         {100, -50, 13},
         -135,
         {100, -50, 13},
         true,
         0.457022f,
         0.580774f},
    };
    for (const auto& c : cases) {
        const FollowCamera camera({c.ped, 0.0f, 0.0f}, c.yaw, 16.0f / 9.0f);
        const std::optional<standin::ScreenPoint> seen = camera.project(c.point);
        ASSERT_EQ(seen.has_value(), c.seen) << c.what;
        if (seen) {
            EXPECT_NEAR(seen->x, c.x, 2e-6f) << c.what;
            EXPECT_NEAR(seen->y, c.y, 2e-6f) << c.what;
        }
    }
}

// The flash natives of the stand-in, for one projection.
class ProjectingHost : public standin::NativeHost {
  public:
    ProjectingHost() { standin::defineFlashNatives(*this); }
    std::optional<std::pair<float, float>> project(const Point3& p) {
        float x = -1.0f;
        float y = -1.0f;
        nativeInit(natives::_WORLD3D_TO_SCREEN2D.hash);
        for (float value : {p.x, p.y, p.z}) {
            nativePush64(std::bit_cast<std::uint32_t>(value));
        }
        nativePush64(reinterpret_cast<std::uintptr_t>(&x));
        nativePush64(reinterpret_cast<std::uintptr_t>(&y));
        if (*reinterpret_cast<std::int32_t*>(nativeCall()) == 0) {
            return std::nullopt;
        }
        return std::pair{x, y};
    }
    standin::FrameRecord frame;

  protected:
    standin::FrameRecord& recording() override { return frame; }
};

TEST(FollowCamera, AFrameProjectsThroughTheCameraAimedAtItsStart) {
    ProjectingHost host;
    host.world.position = {0.0f, 0.0f, 1.0f};
    host.world.aimCamera();
    // The ped moves on during the frame; the camera stays where it was aimed.
    host.world.position = {0.0f, 40.0f, 1.0f};
    const auto seen = host.project({0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->first, 0.457022f, 2e-6f);
    EXPECT_NEAR(seen->second, 0.580774f, 2e-6f);
    // Aimed again at the next frame, it follows, here at a yaw of 90 (west).
    host.world.cameraYaw = 90.0f;
    host.world.aimCamera();
    EXPECT_FALSE(host.project({0.0f, 0.0f, 1.0f}).has_value()) << "now 40 m to the camera's right";
    const auto ahead = host.project({-10.0f, 40.0f, 1.0f});
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->first, 0.484451f, 2e-6f);
}

int count(const Image& image, const std::function<bool(Rgb)>& wanted) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += wanted(image.at(x, y)) ? 1 : 0;
        }
    }
    return n;
}

Rgb at(const Image& image, const FollowCamera& camera, const Point3& p) {
    const std::optional<standin::ScreenPoint> s = camera.project(p);
    EXPECT_TRUE(s.has_value());
    return s ? image.at(static_cast<int>(s->x * static_cast<float>(image.width())),
                        static_cast<int>(s->y * static_cast<float>(image.height())))
             : Rgb{};
}

// Lit from above by the sun (0.55 + 0.45 x 0.866 of the colour): land, its darker tiles, water.
constexpr Rgb landLit{120, 150, 94};
constexpr Rgb tileLit{105, 135, 83};
constexpr Rgb waterLit{45, 105, 169};

WorldView viewFrom(const standin::Scene& scene, Point3 ped, float yaw) {
    return {scene, FollowCamera({ped, 0.0f, 0.0f}, yaw, 16.0f / 9.0f)};
}

TEST(WorldPicture, SkyAboveTheHorizonLandBelowAndTheRunnerWhereItStands) {
    const WorldView view = viewFrom({}, {0.0f, 0.0f, 1.0f}, 0.0f);
    Image image(480, 270);
    drawWorld(image, view);
    // The horizon lies 8 degrees above the middle: tan 8 / tan 25 of the half height up, row 93.
    EXPECT_EQ(image.at(240, 0), surface::skyTop);
    EXPECT_TRUE(image.at(5, 90).b > image.at(5, 90).g && image.at(5, 90).g > image.at(5, 90).r);
    const auto land = [](Rgb c) { return c == landLit || c == tileLit; };
    EXPECT_TRUE(land(image.at(5, 96)));
    EXPECT_TRUE(land(image.at(5, 269)));
    EXPECT_EQ(count(image, [](Rgb c) { return c == waterLit; }), 0);
    // The runner: its back (shirt) at the middle of its body, its trousers below.
    const Rgb back = at(image, view.camera, {0.0f, 0.0f, 1.2f});
    EXPECT_GT(back.r, 2 * back.g);
    const Rgb legs = at(image, view.camera, {0.1f, 0.0f, 0.5f});
    EXPECT_GT(legs.b, legs.r);
}

TEST(WorldPicture, TheNearerSurfaceHidesTheFartherAndABoxIsSeenFromOutsideOnly) {
    standin::Scene scene;
    scene.boxes.push_back({-2.0f, 10.0f, 0.0f, 2.0f, 11.0f, 3.0f}); // near, 3 m high
    scene.boxes.push_back({-8.0f, 20.0f, 0.0f, 8.0f, 21.0f, 8.0f}); // farther, wider, higher
    const WorldView view = viewFrom(scene, {0.0f, 0.0f, 1.0f}, 0.0f);
    Image image(480, 270);
    drawWorld(image, view);
    // The south faces, in the sun (0.55 + 0.45 x 0.3 of the colour): the near box over the far one
    // whatever the order they were drawn in.
    const auto southFace = [](Rgb c) { return c == Rgb{134, 132, 125} || c == Rgb{121, 118, 112}; };
    EXPECT_TRUE(southFace(at(image, view.camera, {0.0f, 10.0f, 1.5f})));
    EXPECT_TRUE(southFace(at(image, view.camera, {6.0f, 20.0f, 1.5f})));
    standin::Scene swapped;
    swapped.boxes = {scene.boxes[1], scene.boxes[0]};
    Image again(480, 270);
    drawWorld(again, viewFrom(swapped, {0.0f, 0.0f, 1.0f}, 0.0f));
    int differing = 0;
    for (int y = 0; y < 270; ++y) {
        for (int x = 0; x < 480; ++x) {
            differing += image.at(x, y) == again.at(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0) << "the picture depends on the order the boxes were drawn in";
    // From inside the near box the camera sees through it, to the far box.
    const WorldView inside = viewFrom(scene, {0.0f, 16.0f, 1.0f}, 0.0f); // the eye at y 10.5
    Image within(480, 270);
    drawWorld(within, inside);
    EXPECT_TRUE(southFace(at(within, inside.camera, {0.0f, 20.0f, 3.0f})));
}

TEST(WorldPicture, WaterShowsInTheBasinsBelowTheSeaAndOnALakeLevelWithItsShore) {
    standin::Scene scene;
    scene.basins.push_back({-20.0f, 10.0f, 20.0f, 40.0f, -6.0f}); // the sea at -1 fills it
    scene.waterZ = -1.0f;
    scene.lakes.push_back({-5.0f, 3.0f, 5.0f, 8.0f, 0.0f}); // level with the land around it
    const WorldView view = viewFrom(scene, {0.0f, 0.0f, 1.0f}, 0.0f);
    Image image(480, 270);
    drawWorld(image, view);
    // (Points off to the runner's side, which it does not hide.)
    EXPECT_EQ(at(image, view.camera, {3.0f, 5.0f, 0.0f}), waterLit) << "the lake";
    EXPECT_EQ(at(image, view.camera, {6.0f, 25.0f, -1.0f}), waterLit) << "the basin's water";
    const auto land = [](Rgb c) { return c == landLit || c == tileLit; };
    EXPECT_TRUE(land(at(image, view.camera, {8.0f, 5.0f, 0.0f}))) << "beside the lake";
    EXPECT_TRUE(land(at(image, view.camera, {0.0f, 50.0f, 0.0f}))) << "beyond the basin";
    // The basin's far side, facing the camera and half in the sun (0.685 of (150, 128, 96)), shows
    // between its water and the land beyond.
    EXPECT_EQ(at(image, view.camera, {6.0f, 40.0f, -0.5f}), (Rgb{103, 88, 66}));
}

TEST(WorldPicture, AFlashRunOverALakeShowsTheRunnerOnTheWater) {
    const test::ScenarioRun run(
        test::readFile(std::string(KRONAVELL_SANDBOX_SCENARIOS) + "/flash_on_water.scenario"));
    const WorldView& view = run.views.at("on-water");
    const Image world = composeScreen(standin::FrameRecord{}, view);
    const Point3& ped = view.camera.subject().position;
    // Under the runner's feet and on the way ahead: water; the runner on it.
    EXPECT_EQ(at(world, view.camera, {ped.x + 0.6f, ped.y, 0.0f}), waterLit);
    EXPECT_EQ(at(world, view.camera, {ped.x, ped.y + 30.0f, 0.0f}), waterLit);
    EXPECT_GT(count(world, [](Rgb c) { return c == waterLit; }), 1920 * 1080 / 4);
    const Rgb back = at(world, view.camera, {ped.x, ped.y, ped.z + 0.2f});
    EXPECT_GT(back.r, 2 * back.g);
}

} // namespace
} // namespace kv::sandbox
