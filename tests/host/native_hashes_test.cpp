// The plug-in's native hashes held against the game's, as the stand-in's own table gives them
// (standin/game_natives.h, written out from the game's public native database): a hash one digit
// off names no native in the game, and nothing else in the plug-in would notice.
#include "host/natives.h"
#include "plugin_fixture.h"
#include "standin/game_natives.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace kv::test {
namespace {

namespace n = natives;

// A few of the game's hashes written out once more, straight from the database, so that the
// stand-in's table is itself held against something.
TEST(GameNativesTest, TheTableHoldsTheGamesHashesAndArgumentCounts) {
    struct Expected {
        const char* name;
        std::uint64_t hash;
        std::size_t arguments;
    };
    for (const Expected& expected : {
             Expected{"GET_ENTITY_PITCH", 0xD45DC2893621E1FEULL, 1},
             Expected{"SET_ENTITY_ROTATION", 0x8524A8B0171D5E07ULL, 6},
             Expected{"DRAW_RECT", 0x3A618A217E5154F0ULL, 9},
             Expected{"_DRAW_TEXT", 0xCD015E5BB0D96A57ULL, 3},
             Expected{"START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE", 0x0E7E72961BA18619ULL, 13},
             Expected{"GET_ASPECT_RATIO", 0xF1307EF624A80D87ULL, 1},
             Expected{"IS_PLAYER_TARGETTING_ANYTHING", 0x78CFE51896B6B8A4ULL, 1},
             Expected{"GET_CURRENT_LANGUAGE", 0x2BDD44CC428A7EAEULL, 0},
         }) {
        const standin::GameNative& native = standin::gameNative(expected.name);
        EXPECT_EQ(native.hash, expected.hash) << expected.name;
        EXPECT_EQ(native.argKinds.size(), expected.arguments) << expected.name;
    }
}

TEST(GameNativesTest, NamesAndHashesAreUniqueAndKindsAreKnownLetters) {
    std::set<std::string_view> names;
    std::set<std::uint64_t> hashes;
    for (const standin::GameNative& native : standin::gameNatives()) {
        EXPECT_TRUE(names.insert(native.name).second) << native.name;
        EXPECT_TRUE(hashes.insert(native.hash).second) << native.name;
        EXPECT_EQ(native.argKinds.find_first_not_of("ifsp"), std::string_view::npos) << native.name;
    }
    EXPECT_EQ(names.size(), 59u);
}

// Every constant the plug-in's code calls natives through, compiled as the plug-in uses it.
TEST(NativeHashesTest, EveryNativeConstantHasTheGamesHash) {
    const host::Native constants[] = {
        n::CLEAR_TIMECYCLE_MODIFIER,
        n::DISABLE_CONTROL_ACTION,
        n::DOES_PARTICLE_FX_LOOPED_EXIST,
        n::DRAW_RECT,
        n::GET_ASPECT_RATIO,
        n::GET_CONTROL_VALUE,
        n::GET_CURRENT_LANGUAGE,
        n::GET_ENTITY_COORDS,
        n::GET_ENTITY_HEADING,
        n::GET_ENTITY_HEIGHT_ABOVE_GROUND,
        n::GET_ENTITY_PITCH,
        n::GET_ENTITY_ROLL,
        n::GET_ENTITY_ROTATION,
        n::GET_ENTITY_SPEED,
        n::GET_ENTITY_VELOCITY,
        n::GET_FOLLOW_PED_CAM_VIEW_MODE,
        n::GET_GAMEPLAY_CAM_ROT,
        n::GET_WATER_HEIGHT,
        n::HAS_NAMED_PTFX_ASSET_LOADED,
        n::IS_PED_CLIMBING,
        n::IS_PED_GETTING_UP,
        n::IS_PED_IN_ANY_VEHICLE,
        n::IS_PED_RAGDOLL,
        n::IS_PED_SHOOTING,
        n::IS_PED_SWIMMING,
        n::IS_PLAYER_FREE_AIMING,
        n::IS_PLAYER_TARGETTING_ANYTHING,
        n::PLAYER_ID,
        n::PLAYER_PED_ID,
        n::PLAY_SOUND_FRONTEND,
        n::REMOVE_ANIM_DICT,
        n::REQUEST_ANIM_DICT,
        n::REQUEST_NAMED_PTFX_ASSET,
        n::SET_ANIM_RATE,
        n::SET_ENTITY_COORDS,
        n::SET_ENTITY_HEADING,
        n::SET_ENTITY_ROTATION,
        n::SET_ENTITY_VELOCITY,
        n::SET_TEXT_CENTRE,
        n::SET_TEXT_COLOUR,
        n::SET_TEXT_DROPSHADOW,
        n::SET_TEXT_EDGE,
        n::SET_TEXT_FONT,
        n::SET_TEXT_SCALE,
        n::SET_TIMECYCLE_MODIFIER,
        n::SET_TIMECYCLE_MODIFIER_STRENGTH,
        n::SET_TIME_SCALE,
        n::START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE,
        n::STOP_ANIM_TASK,
        n::TASK_FORCE_MOTION_STATE,
        n::TASK_PLAY_ANIM,
        n::_ADD_TEXT_COMPONENT_STRING,
        n::_CAST_RAY_POINT_TO_POINT,
        n::_DRAW_TEXT,
        n::_GET_RAYCAST_RESULT,
        n::_GET_SCREEN_ACTIVE_RESOLUTION,
        n::_SET_PTFX_ASSET_NEXT_CALL,
        n::_SET_TEXT_ENTRY,
        n::_WORLD3D_TO_SCREEN2D,
    };
    for (const host::Native& constant : constants) {
        const standin::GameNative* game = standin::findGameNative(constant.name);
        ASSERT_NE(game, nullptr) << "the game has no native named " << constant.name;
        EXPECT_EQ(constant.hash, game->hash) << constant.name;
    }
}

// The header read as text, so that a constant added later is held against the game too, whether or
// not a test names it.
TEST(NativeHashesTest, EveryConstantWrittenInTheNativesHeaderHasTheGamesHash) {
    std::ifstream in(KRONAVELL_SOURCE_DIR "/src/host/natives.h");
    ASSERT_TRUE(in) << "cannot read the natives header";
    std::ostringstream text;
    text << in.rdbuf();
    const std::string header = text.str();

    const std::regex constant(
        R"re(constexpr\s+Native\s+(\w+)\s*\{\s*(0x[0-9A-Fa-f]+)ULL\s*,\s*"(\w+)"\s*\})re");
    std::size_t checked = 0;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), constant);
         it != std::sregex_iterator(); ++it) {
        const std::string identifier = (*it)[1];
        const std::uint64_t hash = std::stoull((*it)[2].str(), nullptr, 16);
        EXPECT_EQ((*it)[3].str(), identifier) << "the constant's name text";
        const standin::GameNative* game = standin::findGameNative(identifier);
        if (game == nullptr) {
            ADD_FAILURE() << "the game has no native named " << identifier;
            continue;
        }
        EXPECT_EQ(hash, game->hash) << identifier;
        ++checked;
    }
    std::size_t written = 0;
    for (std::size_t at = header.find("constexpr Native "); at != std::string::npos;
         at = header.find("constexpr Native ", at + 1)) {
        ++written;
    }
    EXPECT_EQ(checked, written) << "every constant of the header was read";
    EXPECT_GE(checked, 59u);
}

using NativeCallsTest = PluginTest;

// A hash the game does not know reaches the stand-in as an unknown native, by number: the stand-in
// answers natives by the game's hashes alone.
TEST_F(NativeCallsTest, AHashOneDigitOffIsAnUnknownNative) {
    start();
    const std::uint64_t pitchOneDigitOff = 0xD45DC2893621E1FFULL;
    host.nativeInit(pitchOneDigitOff);
    host.nativePush64(1);
    host.nativeCall();
    const standin::NativeCallRecord& call = host.frame().calls.back();
    EXPECT_FALSE(call.known);
    EXPECT_EQ(call.name, "?0xD45DC2893621E1FF");
}

} // namespace
} // namespace kv::test
