/*
 * Reads a scenario text line by line into a list of actions in file order and a list of errors.
 * Each line is split into words, the first of which picks the branch that checks the others and
 * fills the action. Helpers report a bad line by throwing LineError, which parseScenario catches
 * and stores with the line number before going on to the next line. One pass therefore gathers the
 * errors of the whole text, and actions can be filled even when errors is not empty.
 */
#include "scenario/parser.h"

#include "scenario/names.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace kv::sandbox {

namespace {

// What a bad line says; caught once per line and turned into a ParseError.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs of white space count as one separator, so no word is ever empty.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> out;
    std::string word;
    while (stream >> word) {
        out.push_back(word);
    }
    return out;
}

// Joins the words from index from up to, but not including, to, with single spaces; a to beyond
// the end is cut to the number of words.
std::string joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < parts.size(); ++i) {
        out += (out.empty() ? "" : " ") + parts[i];
    }
    return out;
}

// The carriage return is in the set because getline leaves it at the end of a line in a file with
// Windows line endings.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The words are joined again so that "250 ms" and "250ms" go the same way: the text is cut at the
// first character that is neither a digit nor a point. "1.5s" splits into "1.5" and "s" and gives
// 1500 milliseconds. A minus sign falls into the unit, leaving an empty amount that is refused,
// and so is an empty list of words.
Duration duration(const std::vector<std::string>& parts) {
    // "12", "12 frames", "250 ms", "250ms", "2 s", "1.5s"
    std::string amount = joined(parts, 0, parts.size());
    std::string unit;
    std::size_t split = amount.find_first_not_of("0123456789.");
    if (split != std::string::npos) {
        unit = trimmed(amount.substr(split));
        amount = amount.substr(0, split);
    }
    const std::optional<float> number = realNumber(amount);
    if (!number || *number <= 0.0f) {
        throw LineError("expected a duration such as \"12 frames\", \"250 ms\" or \"2 s\"");
    }
    Duration out;
    if (unit.empty() || unit == "frame" || unit == "frames") {
        // Whole and above zero means at least 1, which Duration::frames relies on when it returns
        // a frame count unchanged.
        if (*number != std::floor(*number)) {
            throw LineError("frames are counted whole: \"" + amount + "\"");
        }
        out.amount = static_cast<int>(*number);
    } else if (unit == "ms") {
        // Rounding up keeps a fraction of a millisecond from becoming 0.
        out.amount = static_cast<int>(std::ceil(*number));
        out.inMilliseconds = true;
    } else if (unit == "s") {
        out.amount = static_cast<int>(std::ceil(*number * 1000.0f));
        out.inMilliseconds = true;
    } else {
        throw LineError("unknown unit \"" + unit + "\" (frames, ms or s)");
    }
    // The limit is on the amount in either unit, so it also caps a frame count at 3,600,000.
    if (out.amount > 3600 * 1000) {
        throw LineError("a duration of more than an hour");
    }
    return out;
}

// Splits "KEY ... for DURATION" into the part before "for" and the duration.
std::pair<std::string, Duration> withDuration(const std::vector<std::string>& parts) {
    // The search runs from the last word down to index 1, so the verb is never looked at and the
    // last "for" counts. "press Numpad 8 for 250 ms" finds it at index 3 and gives "Numpad 8" and
    // 250 milliseconds. Without a "for" the length is the default of one frame; a "for" with
    // nothing after it fails in duration().
    for (std::size_t i = parts.size(); i-- > 1;) {
        if (parts[i] == "for") {
            return {joined(parts, 1, i),
                    duration(std::vector<std::string>(parts.begin() + static_cast<long>(i) + 1,
                                                      parts.end()))};
        }
    }
    return {joined(parts, 1, parts.size()), Duration{}};
}

std::uint32_t key(const std::string& name) {
    if (name.empty()) {
        throw LineError("expected a key, by its name in the menu (\"Numpad 8\", \"J\") or code");
    }
    const std::optional<std::uint32_t> code = keyCode(name);
    if (!code) {
        throw LineError("unknown key \"" + name + "\"");
    }
    return *code;
}

// The counts leave out the verb in parts[0], and both limits are inclusive. The list returned has
// between least and most entries, so code that reads it by index can count on the first least of
// them.
std::vector<float> numbers(const std::vector<std::string>& parts, std::size_t least,
                           std::size_t most, const char* what) {
    const std::size_t count = parts.size() - 1;
    if (count < least || count > most) {
        throw LineError(std::string("expected ") + what);
    }
    std::vector<float> out;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::optional<float> value = realNumber(parts[i]);
        if (!value) {
            throw LineError("\"" + parts[i] + "\" is not a number");
        }
        out.push_back(*value);
    }
    return out;
}

// Both limits are allowed values, and the message repeats them together with the text that was
// refused.
std::int32_t wholeIn(const std::string& text, std::int32_t low, std::int32_t high,
                     const char* what) {
    const std::optional<std::int32_t> value = wholeNumber(text);
    if (!value || *value < low || *value > high) {
        throw LineError(std::string("expected ") + what + " from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not \"" + text + "\"");
    }
    return *value;
}

// A name with a space in it arrives as more than one word and fails the count. The character check
// leaves out points and slashes, so a name can't carry an extension or a folder.
std::string pictureName(const std::vector<std::string>& parts) {
    if (parts.size() != 2) {
        throw LineError("expected one name made of letters, digits, '-' and '_'");
    }
    for (char c : parts[1]) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
            throw LineError("a picture's name is made of letters, digits, '-' and '_': \"" +
                            parts[1] + "\"");
        }
    }
    return parts[1];
}

void expectAlone(const std::vector<std::string>& parts) {
    if (parts.size() != 1) {
        throw LineError("\"" + parts[0] + "\" takes nothing after it");
    }
}

// The line must be trimmed and not empty, since parts[0] is read without a check; parseScenario
// sees to both. Verbs are matched in lower case only. A branch sets just the fields its verb uses
// and leaves the others at their defaults.
Action parseLine(const std::string& line) {
    const std::vector<std::string> parts = words(line);
    const std::string& verb = parts[0];
    // Unlike parts, rest keeps the spacing inside the text, which is why narration and headings
    // are taken from it.
    const std::string rest = trimmed(line.substr(line.find(verb) + verb.size()));
    Action action;
    if (verb == "say" || verb == "heading") {
        action.verb = verb == "say" ? Verb::say : Verb::heading;
        if (rest.empty()) {
            throw LineError("\"" + verb + "\" needs a text");
        }
        action.text = rest;
    } else if (verb == "setting") {
        action.verb = Verb::setting;
        const std::size_t equals = rest.find('=');
        // A section of more than one word stands in brackets: "setting [Pad Menu] Open Combo =
        // 768".
        const std::size_t close = rest.rfind(']', equals);
        const bool bracketed = !rest.empty() && rest[0] == '[' && close != std::string::npos;
        // For "[Pad Menu] Open Combo = 768" the words between bracket and equals sign are "Open"
        // and "Combo", and "Pad Menu" is put in front of them. Without brackets the first word is
        // the section and the others form the key. Either way left[0] is the section from here on.
        std::vector<std::string> left = words(rest.substr(
            bracketed ? close + 1 : 0,
            equals == std::string::npos ? equals : equals - (bracketed ? close + 1 : 0)));
        if (bracketed) {
            left.insert(left.begin(), trimmed(rest.substr(1, close - 1)));
        }
        // Checking left[0] catches empty brackets, which put an empty section in front.
        if (equals == std::string::npos || left.size() < 2 || left[0].empty()) {
            throw LineError("expected \"setting SECTION KEY = VALUE\"");
        }
        action.section = left[0];
        action.key = joined(left, 1, left.size());
        // The lowest value is written as a subtraction because 2147483648 doesn't fit a 32-bit
        // int, and negating it would give a wider type. A second equals sign ends up in this text
        // and is refused as not a number.
        action.value = wholeIn(trimmed(rest.substr(equals + 1)), -2147483647 - 1, 2147483647,
                               "a whole number");
    } else if (verb == "start" || verb == "restart") {
        expectAlone(parts);
        action.verb = verb == "start" ? Verb::start : Verb::restart;
    } else if (verb == "wait") {
        action.verb = Verb::wait;
        action.duration = duration(std::vector<std::string>(parts.begin() + 1, parts.end()));
    } else if (verb == "press") {
        action.verb = Verb::press;
        const auto [name, length] = withDuration(parts);
        action.code = key(name);
        action.duration = length;
    } else if (verb == "hold" || verb == "release") {
        action.verb = verb == "hold" ? Verb::hold : Verb::release;
        // The whole rest of the line is the key's name; a "for" isn't split off here, so a
        // duration after the key makes the name unknown.
        action.code = key(rest);
    } else if (verb == "pad") {
        action.verb = Verb::pad;
        const auto [names, length] = withDuration(parts);
        const std::optional<std::uint32_t> mask = padButtons(names);
        if (!mask) {
            throw LineError("unknown controller buttons \"" + names +
                            "\" (a, b, x, y, dpad-up, dpad-down, dpad-left, dpad-right, start, "
                            "back, left-thumb, right-thumb, left-shoulder, right-shoulder)");
        }
        action.code = *mask;
        action.duration = length;
    } else if (verb == "controller") {
        action.verb = Verb::controller;
        if (rest != "plugged" && rest != "unplugged") {
            throw LineError("expected \"controller plugged\" or \"controller unplugged\"");
        }
        action.on = rest == "plugged";
    } else if (verb == "control") {
        action.verb = Verb::control;
        if (parts.size() < 2 || parts.size() > 3) {
            throw LineError("expected \"control NAME [VALUE|off]\"");
        }
        const std::optional<ControlName> control = gameControl(parts[1]);
        if (!control) {
            throw LineError("unknown control \"" + parts[1] +
                            "\" (sprint, forward, left, right or GROUP:CONTROL)");
        }
        action.group = control->group;
        action.control = control->control;
        // Without a value the control is pressed to 254, the top of the accepted range; "off" is
        // the same as 0.
        action.value = 254;
        if (parts.size() == 3) {
            action.value =
                parts[2] == "off" ? 0 : wholeIn(parts[2], 0, 254, "a control value or \"off\"");
        }
    } else if (verb == "camera") {
        action.verb = Verb::camera;
        action.numbers = numbers(parts, 1, 1, "the camera's yaw in degrees");
    } else if (verb == "view") {
        action.verb = Verb::view;
        // The two names are short forms for modes 4 and 1; other modes are given by number.
        if (rest == "first-person") {
            action.value = 4;
        } else if (rest == "third-person") {
            action.value = 1;
        } else {
            action.value = wholeIn(rest, 0, 7, "first-person, third-person or a view mode");
        }
    } else if (verb == "place") {
        action.verb = Verb::place;
        // The heading is optional, so only the size of numbers, 3 or 4, tells whether one was
        // given.
        action.numbers = numbers(parts, 3, 4, "X Y Z and optionally a heading");
    } else if (verb == "wall") {
        action.verb = Verb::wall;
        action.numbers = numbers(parts, 6, 6, "two opposite corners: X1 Y1 Z1 X2 Y2 Z2");
    } else if (verb == "ground" || verb == "water") {
        action.verb = verb == "ground" ? Verb::ground : Verb::water;
        action.numbers = numbers(parts, 1, 1, "a height");
    } else if (verb == "basin") {
        action.verb = Verb::basin;
        action.numbers = numbers(parts, 5, 5, "X1 Y1 X2 Y2 BOTTOM");
    } else if (verb == "lake") {
        action.verb = Verb::lake;
        action.numbers = numbers(parts, 5, 5, "X1 Y1 X2 Y2 SURFACE");
    } else if (verb == "shoot") {
        action.verb = Verb::shoot;
        // withDuration would ignore stray words before "for", so the first word after the verb is
        // checked here. A bare "shoot" lasts one frame.
        if (parts.size() > 1 && parts[1] != "for") {
            throw LineError("expected \"shoot\" or \"shoot for DURATION\"");
        }
        action.duration = withDuration(parts).second;
    } else if (verb == "aim") {
        // Held until the next "aim" line, as a control is.
        action.verb = Verb::aim;
        if (rest.empty() || rest == "free") {
            action.value = 1;
        } else if (rest == "lock-on") {
            action.value = 2;
        } else if (rest == "off") {
            action.value = 0;
        } else {
            throw LineError("expected \"aim\", \"aim lock-on\" or \"aim off\"");
        }
    } else if (verb == "frame-ms" || verb == "hitch") {
        action.verb = verb == "hitch" ? Verb::hitch : Verb::frameMs;
        if (parts.size() != 2) {
            throw LineError("expected \"" + verb + " MS\"");
        }
        // A single hitch may last up to 600,000 ms, ten minutes, while a lasting frame length
        // stops at 10,000 ms.
        action.value = wholeIn(parts[1], 1, verb == "hitch" ? 600000 : 10000, "milliseconds");
    } else if (verb == "game-language") {
        action.verb = Verb::gameLanguage;
        if (parts.size() != 2) {
            throw LineError("expected \"game-language N\"");
        }
        action.value = wholeIn(parts[1], 0, 12, "a language number");
    } else if (verb == "hold-file") {
        action.verb = Verb::holdFile;
        const auto [how, length] = withDuration(parts);
        // withDuration falls back to one frame when "for" is absent, so the word count is what
        // makes the duration compulsory: "hold-file unreadable" has two words and is refused.
        if ((how != "" && how != "unreadable") || parts.size() < 3 || parts.back() == "for") {
            throw LineError("expected \"hold-file for DURATION\" or \"hold-file unreadable for "
                            "DURATION\"");
        }
        action.on = how.empty(); // readable
        action.duration = length;
    } else if (verb == "screenshot" || verb == "plot" || verb == "plot-time-scale") {
        action.verb = verb == "plot"              ? Verb::plot
                      : verb == "plot-time-scale" ? Verb::plotTimeScale
                                                  : Verb::screenshot;
        action.text = pictureName(parts);
    } else {
        throw LineError("unknown action \"" + verb + "\"");
    }
    return action;
}

} // namespace

// Milliseconds are divided by the frame length and rounded up: 250 ms at 16 ms a frame is (250 +
// 15) / 16 = 16 frames. The result depends on the frame length passed in, so the same duration can
// give another count after a "frame-ms" line. A frame length of zero or less counts as 1, which
// avoids dividing by zero.
int Duration::frames(int frameMs) const {
    if (!inMilliseconds) {
        return amount;
    }
    const int length = frameMs > 0 ? frameMs : 1;
    return std::max(1, (amount + length - 1) / length);
}

std::string ParseError::text() const {
    return "line " + std::to_string(line) + ": " + message;
}

Scenario parseScenario(const std::string& text) {
    Scenario scenario;
    std::istringstream stream(text);
    std::string line;
    std::map<std::string, int> pictures;
    // Blank lines and comments are counted too, so the numbers match those an editor shows.
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::string content = trimmed(line);
        // A '#' starts a comment only as the first character of the trimmed line; further on it
        // belongs to the text.
        if (content.empty() || content[0] == '#') {
            continue;
        }
        try {
            Action action = parseLine(content);
            action.line = number;
            if (action.verb == Verb::screenshot || action.verb == Verb::plot ||
                action.verb == Verb::plotTimeScale) {
                // Screenshots and both kinds of plot share one set of names. emplace leaves an
                // existing entry alone, so seen gives the line that took the name first. Throwing
                // here, before push_back, keeps the second picture out of the actions.
                const auto [seen, fresh] = pictures.emplace(action.text, number);
                if (!fresh) {
                    throw LineError("the picture \"" + action.text +
                                    "\" is already taken on line " + std::to_string(seen->second));
                }
            }
            scenario.actions.push_back(std::move(action));
        } catch (const LineError& error) {
            scenario.errors.push_back({number, error.what()});
        }
    }
    return scenario;
}

} // namespace kv::sandbox
