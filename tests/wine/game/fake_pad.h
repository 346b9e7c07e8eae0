#pragma once
// A controller of the scenarios' own: the plug-in's XInputGetState and XInputSetState imports
// pointed at it, a pad on user index 0 (when connected) and empty slots elsewhere, every call
// counted.
#include "game.h"
#include "import_patch.h"

#include <windows.h>
#include <xinput.h>

#include <array>
#include <utility>
#include <vector>

namespace kv::wine {

struct FakePad {
    bool connected = false;
    WORD buttons = 0;
    std::array<int, XUSER_MAX_COUNT> reads{};
    int writesElsewhere = 0;
    std::vector<std::pair<WORD, WORD>> writes; // index 0's motor speeds, in order
};

// The one pad the imports answer from.
extern FakePad pad;

// The plug-in loaded with its XInput imports pointed at the pad, and its first frame run.
class PadGame {
  public:
    PadGame();
    bool ok() const { return ok_; }
    bool slowMotionOn() const { return !game.timeScales(game.lastFrame()).empty(); }

    Game game;

  private:
    bool ok_;
    ImportPatch readPatch_;
    ImportPatch writePatch_;
};

} // namespace kv::wine
