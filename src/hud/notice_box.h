#pragma once
// The notice box: one set of lines over the middle of the screen until a key dismisses it.
#include "base/owned.h"

#include <array>
#include <cstddef>
#include <string>

namespace kv {

inline constexpr std::size_t noticeLineCount = 17;
// A title line and sixteen body lines; an empty line keeps its place.
using NoticeLines = std::array<std::string, noticeLineCount>;

namespace part::notice_box {

// Whether a notice is up; its lines stay in notice_box.cpp.
struct NoticeBox {
    bool visible = false;
};

inline constinit Owned<NoticeBox> owned;
inline constexpr NoticeBox& record = writable(owned);

} // namespace part::notice_box

// Shows a notice. The box holds one set of lines: a notice is shown only while none is visible.
void showNotice(const NoticeLines& lines);
inline bool noticeVisible() {
    return part::notice_box::owned->visible;
}
const NoticeLines& noticeLines();
// The notice on screen with new lines (the same notice in another language); nothing when none is
// visible.
void replaceNoticeLines(const NoticeLines& lines);
// A key dismissed it.
void dismissNotice();
// Every tick, after the screen is drawn: any key dismisses the notice on show, once the menu's
// last step is past.
void dismissNoticeOnKey();
// Draws the 17 notice lines: a title bar and sixteen body lines.
void drawNoticeBox();
// No notice and empty lines, as at load.
void resetNoticeBox();

} // namespace kv
