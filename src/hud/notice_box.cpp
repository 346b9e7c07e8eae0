#include "hud/notice_box.h"

#include "core/input.h"
#include "draw/draw.h"
#include "menu/menu.h"

#include <cstdint>

namespace kv {

using part::notice_box::record;

namespace {

NoticeLines lines;

// Every key code a notice can be dismissed with.
constexpr std::uint32_t lastDismissingKey = 253;

bool anyKeyHeld() {
    for (std::uint32_t key = 0; key <= lastDismissingKey; ++key) {
        if (isKeyHeld(key)) {
            return true;
        }
    }
    return false;
}

} // namespace

void showNotice(const NoticeLines& shown) {
    if (record.visible) {
        return;
    }
    lines = shown;
    record.visible = true;
}

const NoticeLines& noticeLines() {
    return lines;
}

void replaceNoticeLines(const NoticeLines& replaced) {
    if (record.visible) {
        lines = replaced;
    }
}

void dismissNotice() {
    record.visible = false;
}

void dismissNoticeOnKey() {
    if (record.visible && lastMenuStepPast() && anyKeyHeld()) {
        dismissNotice();
    }
}

void drawNoticeBox() {
    drawRect(0.5f, 0.5f, 0.75f, 0.7f, 0, 0, 0, 250);
    // An empty line still takes its place, so the lines below it never move up.
    for (std::size_t i = 1; i < noticeLineCount; ++i) {
        drawText(lines[i], 0, 0.5f, 255, 255, 255, 0.5f, 0.15f + static_cast<float>(i) * 0.04f);
    }
    drawRect(0.5f, 0.15f, 0.75f, 0.05f, 0, 100, 255, 255);
    drawText(lines[0], 0, 0.75f, 255, 255, 255, 0.5f, 0.125f);
}

void resetNoticeBox() {
    record.visible = false;
    lines = NoticeLines{};
}

} // namespace kv
