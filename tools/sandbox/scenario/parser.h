#pragma once
// Reads a scenario file: one action a line, blank lines and lines starting with '#' skipped.
//
//   say TEXT                       heading TEXT
//   setting SECTION KEY = VALUE    start    restart
//   setting [SECTION WORDS] KEY = VALUE
//   wait DURATION                  shoot [for DURATION]
//   press KEY [for DURATION]       hold KEY    release KEY
//   pad BUTTONS [for DURATION]     controller plugged|unplugged
//   control NAME [VALUE|off]       camera YAW    view first-person|third-person|MODE
//   place X Y Z [HEADING]          wall X1 Y1 Z1 X2 Y2 Z2
//   ground Z    water Z            basin X1 Y1 X2 Y2 BOTTOM    lake X1 Y1 X2 Y2 SURFACE
//   aim [free|lock-on|off]
//   frame-ms MS    hitch MS        screenshot NAME    plot NAME    plot-time-scale NAME
//   game-language N    (the game's language from now on: 0 English, 2 German, 7 Russian, ...)
//   hold-file [unreadable] for DURATION   (from now on, while the next lines run, another program
//                                          holds the settings file: it may not be replaced, and
//                                          with "unreadable" not read either)
//
// DURATION is frames ("12", "12 frames") or time ("250 ms", "2 s", "1.5 s").
#include "scenario/action.h"

#include <string>
#include <vector>

namespace kv::sandbox {

struct ParseError {
    int line = 0;
    std::string message;
    // "line N: message"
    std::string text() const;
};

struct Scenario {
    std::vector<Action> actions;
    std::vector<ParseError> errors; // every bad line; a scenario with any must not run
    bool ok() const { return errors.empty(); }
};

Scenario parseScenario(const std::string& text);

} // namespace kv::sandbox
