#include "app/notices.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "core/project_links.h"
#include "hud/notice_box.h"
#include "settings/settings.h"

#include <string>

namespace kv {

namespace {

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

// The notice itself: the file's path, the reason in plain words and what happens next.
void showUnsavedWarning(SaveTrouble trouble) {
    NoticeLines lines;
    lines[0] = "Settings not saved!";
    lines[2] = "Kronavell could not save your latest change to its settings file";
    putPath(lines, 3, settingsPath().value_or(""));
    switch (trouble) {
    case SaveTrouble::fileHeld:
        lines[6] = "Another program holds the file.";
        lines[7] = "A virus scanner, a cloud-sync client or an editor may have it open.";
        lines[9] = "Kronavell keeps trying and saves the change as soon as the file is free.";
        break;
    case SaveTrouble::folderNotWritable:
        lines[6] = "The folder cannot be written.";
        lines[7] = "Make sure the folder is there and that you may write to it.";
        lines[9] = "Kronavell tries again with your next change and when the game exits.";
        break;
    case SaveTrouble::diskFull:
        lines[6] = "The disk is full.";
        lines[7] = "Free some space on the disk.";
        lines[9] = "Kronavell keeps trying and saves the change as soon as it can.";
        break;
    case SaveTrouble::fileNotWritable:
    case SaveTrouble::none:
        lines[6] = "The file cannot be written.";
        lines[7] = "Make sure it is a plain file that you may write to.";
        lines[9] = "Kronavell keeps trying and saves the change as soon as it can.";
        break;
    }
    lines[11] = "Until then your changes stay in force in this game.";
    lines[16] = "Press any key to dismiss this message.";
    showNotice(lines);
}

} // namespace

// The box holds one set of lines: a notice is shown only while none is visible. (On a first start
// with several controllers the warning is up when the welcome comes, so the welcome is not shown;
// its bookkeeping still happens.)

void showControllerWarning() {
    NoticeLines lines;
    lines[0] = "Found multiple controllers!";
    lines[2] = "It seems that there is more than one controller connected.";
    lines[4] = "Kronavell will only use the controller connected to XInput port " +
               std::to_string(controllerPort()) + ".";
    lines[6] = "Please make sure that you connected the correct controller to this port.";
    lines[9] = "The controller will rumble now!";
    lines[16] = "Press any key to dismiss this warning.";
    showNotice(lines);
    // The rumble tells the player which controller is in use, shown or not.
    startRumble(65535, 65535, 100);
}

void showWelcomeNotice() {
    NoticeLines lines;
    lines[0] = "Welcome to the Kronavell!";
    lines[1] = "If you see this message you have successfully installed the Kronavell.";
    lines[3] = std::string("First of all, read carefully through the instructions at ") +
               projectWebPage + ".";
    lines[4] = "If you run into any trouble running this mod, make sure that ";
    lines[5] = "1. You're using the latest version of the ScriptHookV plugin.";
    lines[6] = "2. There are no mods conflicting.";
    lines[7] = "3. You DON'T PANIC! (Also, bring a towel.)";
    lines[9] = "Get starting by opening the menu with 'O' (default). You can configure most parts "
               "of the";
    lines[10] = "mod there.";
    lines[12] = std::string("If you have any questions or bug reports feel free to contact me "
                            "via ") +
                contactEmail;
    lines[13] = std::string("or on ") + projectHostingSite + ".";
    lines[16] = "Press any key to continue to the action...";
    showNotice(lines);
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
    showUnsavedWarning(trouble);
}

void resetNotices() {
    warnedOfUnsaved = false;
}

} // namespace kv
