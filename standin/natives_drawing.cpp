// Text, rectangles and frontend sounds, decoded into the frame's picture.
#include "standin/native_host.h"

namespace kv::standin {

// The SET_TEXT natives and _ADD_TEXT_COMPONENT_STRING build up one pending text in the world, and
// _DRAW_TEXT puts a copy of it into the frame. They must therefore come before the draw they are
// meant for.
void defineDrawingNatives(NativeHost& host) {
    host.defineNative("SET_TEXT_FONT",
                      [](NativeContext& c) { c.world().pendingText.font = c.intArg(0); });
    // The size is taken from the second argument; the first has no effect on the picture.
    host.defineNative("SET_TEXT_SCALE",
                      [](NativeContext& c) { c.world().pendingText.scale = c.floatArg(1); });
    host.defineNative("SET_TEXT_COLOUR", [](NativeContext& c) {
        DrawnText& text = c.world().pendingText;
        text.red = c.intArg(0);
        text.green = c.intArg(1);
        text.blue = c.intArg(2);
        text.alpha = c.intArg(3);
    });
    host.defineNative("SET_TEXT_CENTRE",
                      [](NativeContext& c) { c.world().pendingText.centred = c.intArg(0) != 0; });
    host.defineNative("SET_TEXT_DROPSHADOW", [](NativeContext& c) {
        DrawnText& text = c.world().pendingText;
        text.shadowDistance = c.intArg(0);
        text.shadowRed = c.intArg(1);
        text.shadowGreen = c.intArg(2);
        text.shadowBlue = c.intArg(3);
        text.shadowAlpha = c.intArg(4);
    });
    host.defineNative("SET_TEXT_EDGE", [](NativeContext& c) {
        DrawnText& text = c.world().pendingText;
        text.edgeSize = c.intArg(0);
        text.edgeRed = c.intArg(1);
        text.edgeGreen = c.intArg(2);
        text.edgeBlue = c.intArg(3);
        text.edgeAlpha = c.intArg(4);
    });
    // Defined without a handler, so the call is known by name and its arguments are counted, but
    // the pending text stays as it was.
    host.defineNative("_SET_TEXT_ENTRY");
    // Replaces the pending string, so of two components added before a draw the last one is drawn.
    host.defineNative("_ADD_TEXT_COMPONENT_STRING",
                      [](NativeContext& c) { c.world().pendingText.text = c.textArg(0); });
    host.defineNative("_DRAW_TEXT", [](NativeContext& c) {
        // A copy, so the position stays out of the pending text. The pending text is not reset: a
        // later draw that sets no colour or font inherits the ones used here.
        DrawnText text = c.world().pendingText;
        text.x = c.floatArg(0);
        text.y = c.floatArg(1);
        c.frame.texts.push_back(text);
    });
    host.defineNative("DRAW_RECT", [](NativeContext& c) {
        c.frame.rects.push_back(DrawnRect{c.floatArg(0), c.floatArg(1), c.floatArg(2),
                                          c.floatArg(3), c.intArg(4), c.intArg(5), c.intArg(6),
                                          c.intArg(7)});
    });
    host.defineNative("PLAY_SOUND_FRONTEND",
                      [](NativeContext& c) { c.frame.frontendSounds.push_back(c.textArg(1)); });
    host.defineNative("GET_CURRENT_LANGUAGE",
                      [](NativeContext& c) { c.returnInt(c.world().gameLanguage); });
    host.defineNative("GET_ASPECT_RATIO", [](NativeContext& c) {
        // 1920 by 1080 gives about 1.78. A height of zero answers 0 instead of dividing by it,
        // unlike World::aimCamera, which falls back to 16:9.
        const World& world = c.world();
        c.returnFloat(world.screenHeight > 0 ? static_cast<float>(world.screenWidth) /
                                                   static_cast<float>(world.screenHeight)
                                             : 0.0f);
    });
}

} // namespace kv::standin
