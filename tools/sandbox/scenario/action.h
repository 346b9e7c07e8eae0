#pragma once
// One line of a scenario file, parsed: what to do and with which values.
#include <cstdint>
#include <string>
#include <vector>

namespace kv::sandbox {

enum class Verb {
    say,        // text: a line of narration for the timeline
    heading,    // text: a heading for a part of the run
    setting,    // section, key, value: written to the settings file (the plug-in reads it at start)
    start,      // loads the plug-in and runs its first frame
    restart,    // unloads it and loads it again, as a restart of the game does
    wait,       // duration: runs frames
    press,      // code, duration: a key held for the duration (one frame by default)
    hold,       // code: a key pressed and left down
    release,    // code: a held key let go
    pad,        // code (button mask), duration: controller buttons held for the duration
    controller, // on: the controller on port 0 plugged in or out
    control,    // group, control, value (0: released): a game control held
    camera,     // numbers[0]: the gameplay camera's yaw
    view,       // value: the follow camera's view mode (4 is first person)
    place,      // numbers: x, y, z[, heading]: the player ped moved there, standing still
    wall,       // numbers: x1, y1, z1, x2, y2, z2: a solid box in the scene
    ground,     // numbers[0]: the height of the flat land
    water,      // numbers[0]: the height of the water surface
    basin,      // numbers: x1, y1, x2, y2, bottom: land lowered to a basin
    lake,       // numbers: x1, y1, x2, y2, surface: water standing in a rectangle
    shoot,      // duration: the player fires for the duration
    aim,        // value: the player aims freely (1), locks on to a target (2) or stops aiming (0)
    frameMs,    // value: the length of the frames from now on
    hitch,      // value: one frame of that many milliseconds (a loading screen, a stall)
    gameLanguage, // value: the game's language (GET_CURRENT_LANGUAGE's answer) from now on
    holdFile,     // on, duration: from now on another program holds the settings file for the
                  // duration (while the next lines run), so it may not be replaced, nor read either
                  // when on is false (no sharing at all)
    screenshot,   // text: a picture of the last frame, under that name
    plot,         // text: a plot of the Flash run so far, under that name
    plotTimeScale, // text: a plot of the game's time scale against time so far, under that name
};

// A length of time as written: frames, or milliseconds turned into frames as the run goes.
struct Duration {
    int amount = 1;
    bool inMilliseconds = false;
    // Frames this lasts at the given frame length: at least one.
    int frames(int frameMs) const;
};

struct Action {
    int line = 0;
    Verb verb = Verb::say;
    std::string text;
    std::string section, key;
    std::int32_t value = 0;
    std::uint32_t code = 0;
    std::int32_t group = 0, control = 0;
    bool on = false;
    Duration duration;
    std::vector<float> numbers;
};

} // namespace kv::sandbox
