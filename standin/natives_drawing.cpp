// Text, rectangles and frontend sounds, decoded into the frame's picture.
#include "host/natives.h"
#include "standin/native_host.h"

namespace kv::standin {

namespace n = natives;

void defineDrawingNatives(NativeHost& host) {
    host.defineNative(n::SET_TEXT_FONT, "i",
                      [](NativeContext& c) { c.world().pendingText.font = c.intArg(0); });
    host.defineNative(n::SET_TEXT_SCALE, "ff",
                      [](NativeContext& c) { c.world().pendingText.scale = c.floatArg(1); });
    host.defineNative(n::SET_TEXT_COLOUR, "iiii", [](NativeContext& c) {
        DrawnText& text = c.world().pendingText;
        text.red = c.intArg(0);
        text.green = c.intArg(1);
        text.blue = c.intArg(2);
        text.alpha = c.intArg(3);
    });
    host.defineNative(n::SET_TEXT_CENTRE, "i",
                      [](NativeContext& c) { c.world().pendingText.centred = c.intArg(0) != 0; });
    host.defineNative(n::SET_TEXT_DROPSHADOW, "iiiii", [](NativeContext& c) {
        DrawnText& text = c.world().pendingText;
        text.shadowDistance = c.intArg(0);
        text.shadowRed = c.intArg(1);
        text.shadowGreen = c.intArg(2);
        text.shadowBlue = c.intArg(3);
        text.shadowAlpha = c.intArg(4);
    });
    host.defineNative(n::SET_TEXT_EDGE, "iiiii", [](NativeContext& c) {
        DrawnText& text = c.world().pendingText;
        text.edgeSize = c.intArg(0);
        text.edgeRed = c.intArg(1);
        text.edgeGreen = c.intArg(2);
        text.edgeBlue = c.intArg(3);
        text.edgeAlpha = c.intArg(4);
    });
    host.defineNative(n::_SET_TEXT_ENTRY, "s");
    host.defineNative(n::_ADD_TEXT_COMPONENT_STRING, "s",
                      [](NativeContext& c) { c.world().pendingText.text = c.textArg(0); });
    host.defineNative(n::_DRAW_TEXT, "ffi", [](NativeContext& c) {
        DrawnText text = c.world().pendingText;
        text.x = c.floatArg(0);
        text.y = c.floatArg(1);
        c.frame.texts.push_back(text);
    });
    host.defineNative(n::DRAW_RECT, "ffffiiiii", [](NativeContext& c) {
        c.frame.rects.push_back(DrawnRect{c.floatArg(0), c.floatArg(1), c.floatArg(2),
                                          c.floatArg(3), c.intArg(4), c.intArg(5), c.intArg(6),
                                          c.intArg(7)});
    });
    host.defineNative(n::PLAY_SOUND_FRONTEND, "issi",
                      [](NativeContext& c) { c.frame.frontendSounds.push_back(c.textArg(1)); });
    host.defineNative(n::GET_ASPECT_RATIO, "i", [](NativeContext& c) {
        const World& world = c.world();
        c.returnFloat(world.screenHeight > 0 ? static_cast<float>(world.screenWidth) /
                                                   static_cast<float>(world.screenHeight)
                                             : 0.0f);
    });
}

} // namespace kv::standin
