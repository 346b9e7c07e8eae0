#pragma once
// What the stand-in host records of each frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv::standin {

// One argument of a recorded native call, decoded by the native's argument kinds.
struct ArgValue {
    char kind = 'u'; // i: integer, f: float, s: text, p: address, u: undecoded word
    std::int64_t integer = 0;
    float real = 0.0f;
    std::string text;
    std::uint64_t word = 0;
};

struct NativeCallRecord {
    std::uint64_t hash = 0;
    std::string name; // "?0x..." for a hash the stand-in does not know
    bool known = false;
    std::vector<ArgValue> args;
    // How many arguments the game reads for this native (for a known one).
    std::size_t expectedArgCount = 0;
    // False when a known native got more or fewer arguments than the game reads: the game would
    // take a missing one from whatever an earlier call left behind.
    bool argCountRight() const { return !known || args.size() == expectedArgCount; }
    // "NAME(arg, arg, ...)" with integers in decimal, floats with six decimals, texts quoted; a
    // call with the wrong number of arguments ends in " [N arguments expected]".
    std::string text() const;
    std::int64_t integerArg(std::size_t index) const { return args.at(index).integer; }
    float floatArg(std::size_t index) const { return args.at(index).real; }
    const std::string& textArg(std::size_t index) const { return args.at(index).text; }
};

struct DrawnText {
    std::string text;
    std::int32_t font = 0;
    float scale = 0.0f;
    std::int32_t red = 0, green = 0, blue = 0, alpha = 0;
    bool centred = false;
    float x = 0.0f, y = 0.0f;
    // SET_TEXT_EDGE (an outline) and SET_TEXT_DROPSHADOW; an alpha of 0 draws none.
    std::int32_t edgeSize = 0, edgeRed = 0, edgeGreen = 0, edgeBlue = 0, edgeAlpha = 0;
    std::int32_t shadowDistance = 0, shadowRed = 0, shadowGreen = 0, shadowBlue = 0,
                 shadowAlpha = 0;
};

struct DrawnRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    std::int32_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct SoundRecord {
    std::vector<std::uint8_t> image; // the image as handed to the player
};

struct MessageBoxRecord {
    std::string title;
    std::string text;
};

struct ShellRecord {
    std::string verb;
    std::string target;
};

// Everything that happened in one frame: the script's run up to its yield.
struct FrameRecord {
    int index = 0;
    std::vector<NativeCallRecord> calls;
    std::vector<DrawnText> texts;
    std::vector<DrawnRect> rects;
    std::vector<std::string> frontendSounds;
    std::vector<float> timeScales; // every SET_TIME_SCALE of the frame
    // The controls of the player's input group told to be ignored this frame
    // (DISABLE_CONTROL_ACTION), in call order.
    std::vector<std::int32_t> disabledControls;
    // How long the script ran in this frame, from its resumption to its wait, in microseconds
    // (measured by the Windows stand-in host only).
    double tickMicros = 0;

    std::vector<std::string> callNames() const;
    std::vector<std::string> callTexts() const;
    // Calls of one native, in order.
    std::vector<NativeCallRecord> callsOf(const std::string& name) const;
    // The first drawn text that contains the given text, or nullptr.
    const DrawnText* findText(const std::string& contains) const;
};

// One call of a host function that registers or unregisters: its plain name and its arguments
// (the module handle, the script's main function, the keyboard handler) as addresses.
struct HostCallRecord {
    std::string function;
    std::vector<const void*> arguments;
    bool operator==(const HostCallRecord&) const = default;
};

// The calls as texts, each address named by a letter in the order it first appears and null as
// "null": "scriptRegister(A, B)", "keyboardHandlerRegister(C)", "scriptUnregister(A)", ...
std::vector<std::string> registrationTexts(const std::vector<HostCallRecord>& calls);

class NativeContext;
using NativeHandler = std::function<void(NativeContext&)>;

} // namespace kv::standin
