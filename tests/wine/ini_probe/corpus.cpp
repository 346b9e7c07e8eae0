/*
 * Builds the list of settings texts on which two INI implementations are compared. One group
 * starts from a complete, well-formed save and changes only its line ends, its encoding or a few
 * bytes at its start or end; the rest are short handwritten texts, each about one kind of oddity.
 * No entry states what should be read from it, because the probe takes the answer of the Windows
 * functions as the reference. Where a text offers two candidates for a key, they mostly have
 * different numbers, so that a difference shows which line was taken.
 */
#include "corpus.h"

#include "common/settings_table.h"

namespace kv::wine {

namespace {

// Every line ending of a text replaced by another.
std::string withLineEnds(const std::string& crlfText, const std::string& lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < crlfText.size(); ++i) {
        // At the last character compare() looks at the one character that is left, so it neither
        // matches nor runs past the end.
        if (crlfText.compare(i, 2, "\r\n") == 0) {
            out += lineEnd;
            // Skips the line feed as well; the loop itself steps over the carriage return.
            ++i;
        } else {
            out += crlfText[i];
        }
    }
    return out;
}

// The text as UTF-16 (each byte taken as one character), little-endian, with or without a
// byte-order mark, or big-endian with one.
std::string utf16(const std::string& text, bool bigEndian, bool byteOrderMark) {
    std::string out;
    if (byteOrderMark) {
        // The byte-order mark is U+FEFF, stored high byte first or low byte first like the
        // characters after it.
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    // The letter A (0x41) becomes 00 41 in big-endian order and 41 00 in little-endian. This is
    // true UTF-16 for ASCII text, but a multi-byte UTF-8 character would come out as several
    // characters.
    for (char c : text) {
        if (bigEndian) {
            out += '\0';
            out += c;
        } else {
            out += c;
            out += '\0';
        }
    }
    return out;
}

// The well-formed starting point: all built-in values except two, with Timescale at 40 so that
// reading it differs from reading the built-in value.
std::string canonical() {
    SettingsValues values = builtInValues();
    values[keyIndex("Startup", "First Start")] = 0;
    values[keyIndex("Saved", "Timescale")] = 40;
    return fullSaveText(values);
}

} // namespace

// The probe makes file names from the entry names, so they must be unique and hold only characters
// a file name allows.
std::vector<CorpusFile> corpus() {
    std::vector<CorpusFile> files;
    files.push_back({"canonical", canonical()});
    files.push_back({"lf-line-ends", withLineEnds(canonical(), "\n")});
    files.push_back({"cr-line-ends", withLineEnds(canonical(), "\r")});
    files.push_back({"cr-cr-lf-line-ends", withLineEnds(canonical(), "\r\r\n")});
    // A lone carriage return sits between the digits of 40 and at the end of a key name: it may
    // end the line or be part of it, and both readers must decide alike.
    files.push_back({"cr-inside-a-value", "[Saved]\r\nTimescale=4\r0\r\n[Keys]\r\nMenu\r=80\r\n"});
    files.push_back({"mixed-line-ends", "[Keys]\r\nSlow Down=100\nFaster=101\r\n[Saved]\n"
                                        "Timescale=40\r\n\n\r\n[Options]\nVolume=30\r\n"});
    files.push_back({"utf8-byte-order-mark", "\xEF\xBB\xBF" + canonical()});
    // The first line is a key outside any section, so Timescale must not come out as 3 just
    // because the mark was mistaken for something else.
    files.push_back(
        {"byte-order-mark-before-key", "\xEF\xBB\xBFTimescale=3\r\n[Saved]\r\nTimescale=40\r\n"});
    files.push_back({"utf16-little-endian", utf16(canonical(), false, true)});
    files.push_back({"utf16-big-endian", utf16(canonical(), true, true)});
    files.push_back({"utf16-without-byte-order-mark", utf16(canonical(), false, false)});
    // utf16() returns an even number of bytes, so the single byte added here leaves half a
    // character at the end.
    files.push_back({"utf16-cr-line-ends-odd-length",
                     utf16(withLineEnds(canonical(), "\r"), false, true) + "\x31"});
    // Timescale is 40 in fullwidth digits only, while Menu mixes an ASCII 8 with a fullwidth 0,
    // which shows where number parsing stops.
    files.push_back({"utf8-byte-order-mark-fullwidth-digits",
                     "\xEF\xBB\xBF[Saved]\r\nTimescale=\xEF\xBC\x94\xEF\xBC\x90\r\n[Keys]\r\nMenu="
                     "8\xEF\xBC\x90\r\n"});
    // As when two files are joined. If the mark hides the header, Timescale counts as a key of
    // [Keys] and [Saved] has none.
    files.push_back({"byte-order-mark-mid-file",
                     "[Keys]\r\nMenu=80\r\n\xEF\xBB\xBF[Saved]\r\nTimescale=40\r\n"});
    files.push_back({"only-a-byte-order-mark", "\xEF\xBB\xBF"});
    files.push_back({"empty-file", ""});
    files.push_back({"names-in-any-case", "[keys]\r\nslow down=100\r\nFASTER=101\r\n[SAVED]\r\n"
                                          "tImEsCaLe=40\r\n[oPtIoNs]\r\nCAMERA STEARING=1\r\n"});
    // Blanks also stand inside the brackets, inside a number (1 04) and between a sign and its
    // digit (- 5).
    files.push_back({"blanks-around-names-and-values",
                     "  [Saved]  \r\n  Timescale   =   40   \r\n[Keys]\r\n\tMenu\t=\t80\t\r\n"
                     "[ Options ]\r\nVolume= 50\r\n[Menu] \r\n Up =1 04\r\nDown = - 5\r\n"});
    files.push_back({"inner-blanks-differ", "[Options]\r\nWalk  On Water=1\r\nWall Running =1\r\n"
                                            "Camera\tStearing=1\r\n"});
    // Covers comment marks at the start of a line and after a value or header. A line starting
    // with two slashes still has the form of a key with a value.
    files.push_back({"comments",
                     "; Kronavell settings\r\n# a hash comment\r\n[Saved]\r\n;Timescale=1\r\n"
                     "Timescale=40 ; forty\r\n[Keys] ; the keyboard\r\nMenu=80 # letter P\r\n"
                     "// Faster=1\r\n;[Options]\r\n"});
    // The first [Saved] lacks Timescale, which tests whether the search goes on to the second.
    // Volume is 10 or 20 depending on the section used.
    files.push_back({"duplicate-sections", "[Saved]\r\nOther=1\r\n[Options]\r\nVolume=10\r\n"
                                           "[Saved]\r\nTimescale=40\r\n[Options]\r\nVolume=20\r\n"
                                           "Slowmo Step=7\r\n"});
    files.push_back({"duplicate-sections-in-other-case",
                     "[saved]\r\nOther=1\r\n[SAVED]\r\nTimescale=40\r\n[Keys]\r\nMenu=80\r\n"});
    files.push_back({"duplicate-keys", "[Saved]\r\nTimescale=40\r\nTimescale=50\r\n[Keys]\r\n"
                                       "menu=81\r\nMenu=82\r\n"});
    // Four kinds of nothing: no text, blanks only, a key without an equals sign, and empty quotes.
    files.push_back({"empty-values", "[Saved]\r\nTimescale=\r\n[Options]\r\nVolume=   \r\n"
                                     "Slowmo Step\r\nKey Cooldown=\"\"\r\n[Keys]\r\nMenu= \t\r\n"});
    // Number parsing at its edges: signs, prefixes for other bases, trailing text, quotes, and
    // values around the 32-bit limits, such as 4294967295 (2^32 - 1), 2147483648 (2^31) and
    // -2147483649 (one below the lowest signed value).
    files.push_back({"number-texts", "[Keys]\r\n"
                                     "Slow Down=12abc\r\n"
                                     "Faster=-5\r\n"
                                     "Toggle Slowmo=0x10\r\n"
                                     "Toggle Interface=4294967295\r\n"
                                     "Menu=99999999999\r\n"
                                     "Flash Mode=+7\r\n"
                                     "[Startup]\r\n"
                                     "First Start=0X10\r\n"
                                     "[Options]\r\n"
                                     "Effect Intensity=0o17\r\n"
                                     "Slowmo Step=0b101\r\n"
                                     "Flash When Walking=--5\r\n"
                                     "Key Cooldown=1e3\r\n"
                                     "Volume=2147483648\r\n"
                                     "Particle FX=-2147483649\r\n"
                                     "Walk On Water=0x\r\n"
                                     "Wall Running=0xg\r\n"
                                     "Camera Stearing=007\r\n"
                                     "[Controller]\r\n"
                                     "Slow Down=\"12\"\r\n"
                                     "Faster='13'\r\n"
                                     "Toggle Slowmo=\"14\r\n"
                                     "Flash Mode=- 3\r\n"
                                     "[Menu]\r\n"
                                     "Up=000000000000000000000000000000000000123\r\n"
                                     "Down=1234567890123456789012345678901234567890\r\n"
                                     "Left=12,5\r\n"
                                     "Right=\xEF\xBC\x91\xEF\xBC\x92\r\n"
                                     "Enter=0x7fffffff\r\n"
                                     "[Debug]\r\n"
                                     "HUD=-0\r\n"
                                     "[Saved]\r\n"
                                     "Timescale=  +40\r\n"});
    // Each part of a line is stretched in turn (comment, digits, blanks before a value, section
    // name, key name) to catch a fixed-size buffer or a length limit on one side.
    files.push_back({"very-long-lines", "; " + std::string(5000, '=') +
                                            "\r\n[Saved]\r\nTimescale=40" + std::string(3000, '0') +
                                            "\r\n[Options]\r\nVolume=" + std::string(4000, ' ') +
                                            "60\r\n[" + std::string(300, 'S') +
                                            "]\r\nMenu=1\r\n[Keys]\r\n" + std::string(2000, 'k') +
                                            "=5\r\nMenu=80\r\n"});
    // The probe later adds a new section; without a line break put in first, its header would
    // stick to the 40.
    files.push_back({"missing-final-line-break", "[Keys]\r\nMenu=80\r\n[Saved]\r\nTimescale=40"});
    files.push_back({"key-before-any-section", "Timescale=3\r\nMenu=4\r\n[Saved]\r\nOther=1\r\n"
                                               "[Keys]\r\nMenu=80\r\n"});
    // The number that is read tells which header was accepted: Timescale 1 or 40, Menu 1 or 80,
    // Volume 5 or 70.
    files.push_back({"odd-section-headers",
                     "[Saved\r\nTimescale=1\r\n[Saved] trailing\r\nTimescale=40\r\n"
                     "[[Keys]]\r\nMenu=1\r\n[Keys]x\r\nMenu=80\r\n[]\r\nVolume=5\r\n"
                     "[Options]]\r\nVolume=70\r\n"});
    // The literals are split before digits because a hex escape takes every hex digit that
    // follows: \x1a and 40 in one literal would be a single escape.
    files.push_back({"ctrl-z-and-control-characters", "[Saved]\x1a\r\n\x1aTimescale\x1a=\x1a"
                                                      "40\x1a\r\n[Keys]\r\n\x0bMenu\x0c=\x0b"
                                                      "80\r\n"
                                                      "[Options]\r\nVolume=\x01"
                                                      "50\r\n\x7fSlowmo Step=6\r\n"});
    files.push_back({"quotes", "[Saved]\r\nTimescale=\"40\"x\r\n[Keys]\r\nMenu=\" 80 \"\r\n"
                               "Faster=\"\"\r\nSlow Down='\"5\"'\r\n[Options]\r\nVolume=\"\r\n"});
    files.push_back({"equals-signs", "[Saved]\r\nTimescale==40\r\n[Keys]\r\nMenu=80=81\r\n"
                                     "=5\r\n[Options]\r\nVolume =\r\n"});
    std::string junk = "\x01\x02\x7f\xff\xfe junk\r\n";
    // The length is given because a string made from the bare literal would end at the first null.
    junk += std::string("\0\0\0", 3);
    junk += "\r\n[Saved]\r\nTimescale=40\r\n[Keys]\r\nMenu=8";
    // Puts a null between the 8 and the 0 of Menu's value. Kept apart from the text, since a 0
    // right after \0 would be read as part of the same octal escape.
    junk += std::string(1, '\0');
    junk += "0\r\nFaster=1\x1a"
            "09\r\n\x80\x81\x82=3\r\n[Options]\r\nVolume=\xff\xfe"
            "5\r\n\x1a\r\nSlowmo Step=6\r\n";
    files.push_back({"binary-junk", junk});
    // Code that treats the text as a C string would see an empty file here.
    files.push_back({"nul-at-start", std::string("\0", 1) + canonical()});
    files.push_back({"latin-1-text", "; R\xe9glages \xe0 moi\r\n[Saved]\r\nTimescale=40 \xb0\r\n"
                                     "[Keys]\r\nMenu=80\r\n"});
    // Volume stands under a section with a non-ASCII name, so [Options] has no Volume and the
    // default must be returned.
    files.push_back({"utf8-text",
                     "; \xe8\xae\xbe\xe7\xbd\xae\r\n[Saved]\r\nTimescale=40\r\n"
                     "[\xe9\x80\x89\xe9\xa1\xb9]\r\nVolume=5\r\n[Keys]\r\nMenu=80\r\n"});
    files.push_back({"tabs-and-spaces-only-lines",
                     "\t\r\n   \r\n[Saved]\r\n \t \r\nTimescale=40\r\n"
                     "\t\r\n[Keys]\r\n\t\tMenu=80\r\n"});
    files.push_back({"ctrl-z-end", canonical() + "\x1a"});
    return files;
}

} // namespace kv::wine
