/*
 * Turns a virtual-key code into the name the menu shows after a hotkey's label. The lookup is a
 * plain index into a constant table, so an entry's position is its code and nothing is searched.
 * keyItemLabelFor appends the result straight to a std::string, which must not be given a null
 * pointer, so the table and the fallback both supply real text. The names do not pass through
 * text(), so they read the same in every language.
 */
#include "menu/key_names.h"

namespace kv {

namespace {

// Names follow the published Windows virtual-key list; codes without a name of their own are "?".
// Every code from 0 to 254 has its entry (a missing one would leave a null name), and the comment
// on every fifth line is that entry's code.
constexpr auto keyNameList = std::to_array<const char*>({
    "None", // 0
    "L Button",
    "R Button",
    "Cancel",
    "M Button",
    "X Button", // 5
    "X Button",
    "?",
    "Back",
    "Tab",
    "Line Feed", // 10
    "?",
    "Clear",
    "Return",
    "?",
    "?", // 15
    "Shift",
    "Control",
    "Menu",
    "Pause",
    "Capital", // 20
    "Kana Mode",
    "?",
    "Junja Mode",
    "Final Mode",
    "Hanja Mode", // 25
    "?",
    "Escape",
    "IME Convert",
    "IME Nonconvert",
    "IME Accept", // 30
    "IME Change Mode",
    "Space",
    "Page Up",
    "Next",
    "End", // 35
    "Home",
    "Left",
    "Up",
    "Right",
    "Down", // 40
    "Select",
    "Print",
    "Execute",
    "Print Screen",
    "Insert", // 45
    "Delete",
    "Help",
    "0 Key",
    "1 Key",
    "2 Key", // 50
    "3 Key",
    "4 Key",
    "5 Key",
    "6 Key",
    "7 Key", // 55
    "8 Key",
    "9 Key",
    "?",
    "?",
    "?", // 60
    "?",
    "?",
    "?",
    "?",
    "A", // 65
    "B",
    "C",
    "D",
    "E",
    "F", // 70
    "G",
    "H",
    "I",
    "J",
    "K", // 75
    "L",
    "M",
    "N",
    "O",
    "P", // 80
    "Q",
    "R",
    "S",
    "T",
    "U", // 85
    "V",
    "W",
    "X",
    "Y",
    "Z", // 90
    "Win L",
    "Win R",
    "Apps",
    "?",
    "Sleep", // 95
    "Numpad 0",
    "Numpad 1",
    "Numpad 2",
    "Numpad 3",
    "Numpad 4", // 100
    "Numpad 5",
    "Numpad 6",
    "Numpad 7",
    "Numpad 8",
    "Numpad 9", // 105
    "Multiply",
    "Plus",
    "Numpad Return",
    "Minus",
    "Decimal", // 110
    "Divide",
    "F1",
    "F2",
    "F3",
    "F4", // 115
    "F5",
    "F6",
    "F7",
    "F8",
    "F9", // 120
    "F10",
    "F11",
    "F12",
    "F13",
    "F14", // 125
    "F15",
    "F16",
    "F17",
    "F18",
    "F19", // 130
    "F20",
    "F21",
    "F22",
    "F23",
    "F24", // 135
    "?",
    "?",
    "?",
    "?",
    "?", // 140
    "?",
    "?",
    "?",
    "Num Lock",
    "Scroll", // 145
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
    "?",
    "?",
    "?",
    "?",
    "Shift L", // 160
    "Shift R",
    "Ctrl L",
    "Ctrl R",
    "Menu L",
    "Menu R", // 165
    "Back Browser",
    "Forward Browser",
    "Refresh Browser",
    "Stop Browser",
    "Search Browser", // 170
    "Favorites Browser",
    "Home Browser",
    "Mute",
    "Vol Down",
    "Vol Up", // 175
    "Next Track",
    "Prev Track",
    "Stop",
    "Play/Pause",
    "Mail", // 180
    "Select Media",
    "Launch 1",
    "Launch 2",
    "?",
    "?", // 185
    "OEM 1",
    "OEM Plus",
    "OEM Comma",
    "OEM Minus",
    "OEM Period", // 190
    "OEM Question",
    "OEM Tilde",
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
    "?", // 215
    "?",
    "?",
    "?",
    "OEM Bracket Open",
    "OEM 5", // 220
    "OEM 6",
    "OEM 7",
    "OEM 8",
    "?",
    "?", // 225
    "OEM Backslash",
    "?",
    "?",
    "Process",
    "?", // 230
    "Packet",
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
    "?",
    "?",
    "?",
    "?", // 245
    "Attention",
    "Crsel",
    "Exsel",
    "Erase EoF",
    "Play", // 250
    "Zoom",
    "No Name",
    "Pa 1",
    "OEM Clear",
});
// The list's length is deduced from its entries, so a dropped or extra one changes the size and
// stops the build here. Only the count is checked: two swapped entries still build, and each code
// then shows the other's name.
static_assert(keyNameList.size() == 255, "one name for every code from 0 to 254");

} // namespace

// The extern declaration in the header gives this const array external linkage; without it the
// array would be private to this unit.
const std::array<const char*, 255> KeyNameTable = keyNameList;

// The code is unsigned, so one comparison covers the whole range: 254 gives "OEM Clear", while
// 255, or a -1 converted to 4294967295, gives "?". The result points to a string literal, which
// lasts for the whole run and must not be freed. Names are not unique (5 and 6 both give "X
// Button"), so a name cannot be turned back into its code.
const char* keyName(std::uint32_t code) {
    return code < KeyNameTable.size() ? KeyNameTable[code] : "?";
}

} // namespace kv
