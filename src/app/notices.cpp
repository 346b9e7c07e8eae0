#include "app/notices.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "core/project_links.h"
#include "hud/notice_box.h"
#include "settings/settings.h"
#include "text/language.h"

#include <string>

namespace kv {

namespace {

// The notice the plug-in last put up, so that its lines can be made again in another language
// while it is on screen.
enum class Notice { none, controllerWarning, welcome, unsavedSettings };

struct Shown {
    Notice notice = Notice::none;
    std::uint32_t port = 0;                  // the controller warning's
    SaveTrouble trouble = SaveTrouble::none; // the unsaved-settings warning's
};

Shown shown;

// Whether this game start has told the player of a change it could not save (one warning a game
// start is enough: the changes stay in force and are saved once the file can be written).
bool warnedOfUnsaved = false;

// A path on one line, or on two split at a folder when it is longer than a body line holds.
constexpr std::size_t pathLineLength = 84;

void putPath(NoticeLines& lines, std::size_t first, const std::string& path) {
    if (path.size() <= pathLineLength) {
        lines[first] = path;
        return;
    }
    std::size_t split = path.rfind('\\', pathLineLength - 1);
    if (split == std::string::npos || split == 0) {
        split = pathLineLength - 1;
    }
    lines[first] = path.substr(0, split + 1);
    lines[first + 1] = path.substr(split + 1);
}

NoticeLines controllerWarningLines(std::uint32_t port) {
    NoticeLines lines;
    lines[0] = text(Text::controllerTitle);
    lines[2] = text(Text::controllerLine2);
    lines[4] = formatText(Text::controllerLine4, {{"port", std::to_string(port)}});
    lines[6] = text(Text::controllerLine6);
    lines[9] = text(Text::controllerLine9);
    lines[16] = text(Text::controllerLine16);
    return lines;
}

NoticeLines welcomeLines() {
    NoticeLines lines;
    lines[0] = text(Text::welcomeTitle);
    lines[1] = text(Text::welcomeLine1);
    lines[3] = formatText(Text::welcomeLine3, {{"webPage", projectWebPage}});
    lines[4] = text(Text::welcomeLine4);
    lines[5] = text(Text::welcomeLine5);
    lines[6] = text(Text::welcomeLine6);
    lines[7] = text(Text::welcomeLine7);
    lines[9] = text(Text::welcomeLine9);
    lines[10] = text(Text::welcomeLine10);
    lines[12] = formatText(Text::welcomeLine12, {{"email", contactEmail}});
    lines[13] = formatText(Text::welcomeLine13, {{"hostingSite", projectHostingSite}});
    lines[16] = text(Text::welcomeLine16);
    return lines;
}

// The file's path, the reason in plain words and what happens next.
NoticeLines unsavedWarningLines(SaveTrouble trouble) {
    NoticeLines lines;
    lines[0] = text(Text::unsavedTitle);
    lines[2] = text(Text::unsavedLine2);
    putPath(lines, 3, settingsPath().value_or(""));
    switch (trouble) {
    case SaveTrouble::fileHeld:
        lines[6] = text(Text::unsavedHeldReason);
        lines[7] = text(Text::unsavedHeldHint);
        lines[9] = text(Text::unsavedHeldPromise);
        break;
    case SaveTrouble::folderNotWritable:
        lines[6] = text(Text::unsavedFolderReason);
        lines[7] = text(Text::unsavedFolderHint);
        lines[9] = text(Text::unsavedFolderPromise);
        break;
    case SaveTrouble::diskFull:
        lines[6] = text(Text::unsavedDiskReason);
        lines[7] = text(Text::unsavedDiskHint);
        lines[9] = text(Text::unsavedDiskPromise);
        break;
    case SaveTrouble::fileNotWritable:
    case SaveTrouble::none:
        lines[6] = text(Text::unsavedFileReason);
        lines[7] = text(Text::unsavedFileHint);
        lines[9] = text(Text::unsavedDiskPromise);
        break;
    }
    lines[11] = text(Text::unsavedStayInForce);
    lines[16] = text(Text::unsavedDismiss);
    return lines;
}

NoticeLines linesOf(const Shown& notice) {
    switch (notice.notice) {
    case Notice::controllerWarning:
        return controllerWarningLines(notice.port);
    case Notice::welcome:
        return welcomeLines();
    case Notice::unsavedSettings:
        return unsavedWarningLines(notice.trouble);
    case Notice::none:
        break;
    }
    return {};
}

// The box holds one set of lines: a notice is shown only while none is visible. (On a first start
// with several controllers the warning is up when the welcome comes, so the welcome is not shown;
// its bookkeeping still happens.)
void show(const Shown& notice) {
    if (noticeVisible()) {
        return;
    }
    shown = notice;
    showNotice(linesOf(notice));
}

} // namespace

void showControllerWarning() {
    show({Notice::controllerWarning, controllerPort(), SaveTrouble::none});
    // The rumble tells the player which controller is in use, shown or not.
    startRumble(65535, 65535, 100);
}

void showWelcomeNotice() {
    show({Notice::welcome, 0, SaveTrouble::none});
    restartHotkeyCooldown();
    finishFirstStart();
}

void warnOfUnsavedSettings() {
    if (warnedOfUnsaved) {
        return;
    }
    const SaveTrouble trouble = settingsSaveTrouble();
    if (trouble == SaveTrouble::none || noticeVisible()) {
        return;
    }
    warnedOfUnsaved = true;
    show({Notice::unsavedSettings, 0, trouble});
}

void retellNotice() {
    if (noticeVisible() && shown.notice != Notice::none) {
        replaceNoticeLines(linesOf(shown));
    }
}

void resetNotices() {
    shown = Shown{};
    warnedOfUnsaved = false;
}

} // namespace kv
