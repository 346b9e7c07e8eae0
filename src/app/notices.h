#pragma once
// The notices the plug-in raises: the two that can greet the player at start-up, and the one that
// tells them a change of theirs cannot be saved.

namespace kv {

void showControllerWarning();
void showWelcomeNotice();
// Every tick, after the settings file was kept: once per game start, when a change has waited
// unwritten long enough (settingsSaveTrouble), says so as soon as no other notice is up.
void warnOfUnsavedSettings();
// The notice on screen, made again in the language now in use (after the language changed).
void retellNotice();
// Not warned yet, no notice put up, as at load.
void resetNotices();

} // namespace kv
