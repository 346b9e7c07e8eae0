// A settings file edited by hand before the start: every value is read through the real
// GetPrivateProfileIntW, with the Windows rules for names, blanks and number texts, and the
// start-up save completes the file around what was read.
#include "checks.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

namespace kv::wine {

void editedFile() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const std::filesystem::path file = settingsFile(*documents);
    writeFile(file, "; my own settings\n"
                    "[saved]\n"
                    "timescale = 40\n"
                    "[Startup]\n"
                    "First Start=0\n"
                    "[OPTIONS]\n"
                    "Walk On Water=5\n"
                    "Particle FX=5\n"
                    "key cooldown=250\n"
                    "[Keys]\n"
                    "Toggle Slowmo = 75\n"
                    "[Menu]\n"
                    "Up=0x68\n");

    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    checkEqual(game.runFrames(1), 1, "the host runs the first frame");

    SettingsValues expected = builtInValues();
    expected[keyIndex("Saved", "Timescale")] = 40;
    expected[keyIndex("Startup", "First Start")] = 0;
    expected[keyIndex("Options", "Walk On Water")] = 1; // a flag: any non-zero value reads as on
    expected[keyIndex("Options", "Particle FX")] = 5;   // an integer option: kept as stored
    expected[keyIndex("Options", "Key Cooldown")] = 250;
    expected[keyIndex("Keys", "Toggle Slowmo")] = 75;
    expected[keyIndex("Menu", "Up")] = 104; // "0x68" reads as hexadecimal
    checkAllSettings(file, expected);
    check(readFile(file).find("; my own settings") != std::string::npos,
          "the start-up save left the comment line alone");
}

} // namespace kv::wine
