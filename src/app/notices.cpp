#include "app/notices.h"

#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "core/project_links.h"
#include "hud/notice_box.h"
#include "settings/settings.h"

#include <string>

namespace kv {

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

} // namespace kv
