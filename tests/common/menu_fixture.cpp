/*
 * Drives the menu by key presses and turns recorded frames into text that tests can compare. One
 * reading reduces a frame to its menu rows, the other lists every text and rectangle in drawing
 * order. Expected lines are built by the same formatters as the drawn ones, so both sides agree on
 * layout and rounding.
 */
#include "menu_fixture.h"

#include <cstdio>

namespace kv::test {

namespace {

// Nine significant digits tell any two different floats apart, so equal text means equal values:
// 0.1f prints as 0.100000001.
std::string exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string drawnTextLine(const standin::DrawnText& t) {
    return textLine(t.text, t.font, t.scale, t.red, t.green, t.blue, t.centred, t.x, t.y);
}

} // namespace

// Rows are recognised by font and scale alone, and texts drawn before the title are skipped. A
// selected row gets a leading '*', a row with arrows is wrapped in '<' and '>'.
std::vector<std::string> menuRows(const standin::FrameRecord& frame) {
    std::vector<std::string> found;
    bool inMenu = false;
    for (const standin::DrawnText& text : frame.texts) {
        if (text.font == 1 && text.scale == 0.5f) { // the title, in whatever language
            inMenu = true;
            continue;
        }
        if (!inMenu) {
            continue;
        }
        // The arrow is drawn after its row's text, so it changes the row found last. The star
        // stays in front: "*Volume" becomes "*<Volume>".
        if (text.text == "<" && text.scale == 0.6f && !found.empty()) {
            std::string& last = found.back();
            const bool selected = last.rfind('*', 0) == 0;
            last = (selected ? "*<" : "<") + last.substr(selected ? 1 : 0) + ">";
            continue;
        }
        if (text.font == 0 && text.scale == 0.5f) {
            found.push_back((text.red == 255 ? "*" : "") + text.text);
        }
    }
    return found;
}

std::string textLine(const std::string& text, std::int32_t font, float scale, std::int32_t red,
                     std::int32_t green, std::int32_t blue, bool centred, float x, float y) {
    return "text '" + text + "' font " + std::to_string(font) + " scale " + exact(scale) +
           " colour " + std::to_string(red) + "," + std::to_string(green) + "," +
           std::to_string(blue) + (centred ? " centred" : " left") + " at " + exact(x) + "," +
           exact(y);
}

std::string rectLine(float x, float y, float width, float height, std::int32_t red,
                     std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    return "rect at " + exact(x) + "," + exact(y) + " size " + exact(width) + "x" + exact(height) +
           " colour " + std::to_string(red) + "," + std::to_string(green) + "," +
           std::to_string(blue) + " alpha " + std::to_string(alpha);
}

// The call list gives the order across both kinds, while the details lie in two separate lists,
// each with its own index. If a draw call has no matching record, at() throws instead of reading
// past the end.
std::vector<std::string> picture(const standin::FrameRecord& frame) {
    std::vector<std::string> lines;
    std::size_t text = 0;
    std::size_t rect = 0;
    for (const standin::NativeCallRecord& call : frame.calls) {
        if (call.name == "_DRAW_TEXT") {
            lines.push_back(drawnTextLine(frame.texts.at(text++)));
        } else if (call.name == "DRAW_RECT") {
            const standin::DrawnRect& r = frame.rects.at(rect++);
            lines.push_back(rectLine(r.x, r.y, r.width, r.height, r.red, r.green, r.blue, r.alpha));
        }
    }
    return lines;
}

void MenuTest::startWith(const std::string& settingsText) {
    // First Start=0 keeps the welcome notice away. The caller's text follows the [Startup]
    // section, so it should open with a section header of its own.
    writeSettingsFile("[Startup]\nFirst Start=0\n" + settingsText);
    start();
    idle();
}

void MenuTest::tap(std::uint32_t key) {
    press(key);
    host.runFrames(1);
    release(key);
}

void MenuTest::step(std::uint32_t key) {
    tap(key);
    idle();
}

// Walks down only, so the item must not lie before the current selection. From item 0 to item 3 it
// takes three steps, then Enter.
void MenuTest::choose(std::int32_t index) {
    for (int tries = 0; part::menu::record.menuSelection < index; ++tries) {
        // Ten steps without arriving end the walk, and Enter is not pressed, so no wrong item is
        // activated.
        if (tries == 10) {
            ADD_FAILURE() << "the selection does not reach item " << index;
            return;
        }
        step(settings.menuKeyDown);
    }
    step(settings.menuKeyEnter);
}

} // namespace kv::test
