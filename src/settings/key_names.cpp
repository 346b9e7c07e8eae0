/*
 * Turns a virtual-key code into a name that can be shown as text. The names sit in one constant
 * table whose position is the code itself, and the lookup is a single bounds-checked index into
 * it. An entry left out or added in the middle therefore shifts the name of every later code, so a
 * code without a name still needs its "?". The number at the end of every fifth entry is the index
 * of the first name in that group of five: "J" stands in the group marked 70, which starts at "F",
 * so its code is 74.
 */
#include "settings/key_names.h"

namespace kv {

// Names follow the published Windows virtual-key list; codes without a name of their own are "?".
const std::array<const char*, 255> KeyNameTable{
    "None",
    "L Button",
    "R Button",
    "Cancel",
    "M Button", // 0
    "X Button",
    "X Button",
    "?",
    "Back",
    "Tab", // 5
    "Line Feed",
    "?",
    "Clear",
    "Return",
    "?", // 10
    "?",
    "Shift",
    "Control",
    "Menu",
    "Pause", // 15
    "Capital",
    "Kana Mode",
    "?",
    "Junja Mode",
    "Final Mode", // 20
    "Hanja Mode",
    "?",
    "Escape",
    "IME Convert",
    "IME Nonconvert", // 25
    "IME Accept",
    "IME Change Mode",
    "Space",
    "Page Up",
    "Next", // 30
    "End",
    "Home",
    "Left",
    "Up",
    "Right", // 35
    "Down",
    "Select",
    "Print",
    "Execute",
    "Print Screen", // 40
    "Insert",
    "Delete",
    "Help",
    "0 Key",
    "1 Key", // 45
    "2 Key",
    "3 Key",
    "4 Key",
    "5 Key",
    "6 Key", // 50
    "7 Key",
    "8 Key",
    "9 Key",
    "?",
    "?", // 55
    "?",
    "?",
    "?",
    "?",
    "?", // 60
    "A",
    "B",
    "C",
    "D",
    "E", // 65
    "F",
    "G",
    "H",
    "I",
    "J", // 70
    "K",
    "L",
    "M",
    "N",
    "O", // 75
    "P",
    "Q",
    "R",
    "S",
    "T", // 80
    "U",
    "V",
    "W",
    "X",
    "Y", // 85
    "Z",
    "Win L",
    "Win R",
    "Apps",
    "?", // 90
    "Sleep",
    "Numpad 0",
    "Numpad 1",
    "Numpad 2",
    "Numpad 3", // 95
    "Numpad 4",
    "Numpad 5",
    "Numpad 6",
    "Numpad 7",
    "Numpad 8", // 100
    "Numpad 9",
    "Multiply",
    "Plus",
    "Numpad Return",
    "Minus", // 105
    "Decimal",
    "Divide",
    "F1",
    "F2",
    "F3", // 110
    "F4",
    "F5",
    "F6",
    "F7",
    "F8", // 115
    "F9",
    "F10",
    "F11",
    "F12",
    "F13", // 120
    "F14",
    "F15",
    "F16",
    "F17",
    "F18", // 125
    "F19",
    "F20",
    "F21",
    "F22",
    "F23", // 130
    "F24",
    "?",
    "?",
    "?",
    "?", // 135
    "?",
    "?",
    "?",
    "?",
    "Num Lock", // 140
    "Scroll",
    "?",
    "?",
    "?",
    "?", // 145
    "?",
    "?",
    "?",
    "?",
    "?", // 150
    "?",
    "?",
    "?",
    "?",
    "?", // 155
    "Shift L",
    "Shift R",
    "Ctrl L",
    "Ctrl R",
    "Menu L", // 160
    "Menu R",
    "Back Browser",
    "Forward Browser",
    "Refresh Browser",
    "Stop Browser", // 165
    "Search Browser",
    "Favorites Browser",
    "Home Browser",
    "Mute",
    "Vol Down", // 170
    "Vol Up",
    "Next Track",
    "Prev Track",
    "Stop",
    "Play/Pause", // 175
    "Mail",
    "Select Media",
    "Launch 1",
    "Launch 2",
    "?", // 180
    "?",
    "OEM 1",
    "OEM Plus",
    "OEM Comma",
    "OEM Minus", // 185
    "OEM Period",
    "OEM Question",
    "OEM Tilde",
    "?",
    "?", // 190
    "?",
    "?",
    "?",
    "?",
    "?", // 195
    "?",
    "?",
    "?",
    "?",
    "?", // 200
    "?",
    "?",
    "?",
    "?",
    "?", // 205
    "?",
    "?",
    "?",
    "?",
    "?", // 210
    "?",
    "?",
    "?",
    "?",
    "OEM Bracket Open", // 215
    "OEM 5",
    "OEM 6",
    "OEM 7",
    "OEM 8",
    "?", // 220
    "?",
    "OEM Backslash",
    "?",
    "?",
    "Process", // 225
    "?",
    "Packet",
    "?",
    "?",
    "?", // 230
    "?",
    "?",
    "?",
    "?",
    "?", // 235
    "?",
    "?",
    "?",
    "?",
    "?", // 240
    "?",
    "Attention",
    "Crsel",
    "Exsel",
    "Erase EoF", // 245
    "Play",
    "Zoom",
    "No Name",
    "Pa 1",
    "OEM Clear", // 250
};

// The result is never null while the table holds all 255 names; with fewer, the array would still
// compile and its last entries would be null pointers. It points to a string literal, so it stays
// valid for the whole run and must not be freed. Names are not unique: codes 5 and 6 both give "X
// Button", so a name cannot be turned back into its code.
const char* keyName(std::uint32_t code) {
    // The last index is 254 ("OEM Clear"), so 255 and anything above it give "?" without touching
    // the table. The code is unsigned, so a -1 passed in arrives as 4294967295 and takes the same
    // way out.
    return code < KeyNameTable.size() ? KeyNameTable[code] : "?";
}

} // namespace kv
