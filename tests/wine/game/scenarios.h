#pragma once
// The end-to-end scenarios of the game process, one file each. Each runs in a process of its
// own, starts from a documents folder without the plug-in's folder, and reports through the
// checks (checks.h). A new scenario (the menu's, for one) is a file here, a line in the table in
// main.cpp and a name in the scenario list of tests/wine/CMakeLists.txt.

namespace kv::wine {

void freshStart();
void editedFile();
void slowMotion();
void restart();
void firstPlugin();
void outdatedHost();
void noHost();
void unicodeDocuments();
void missingSounds();
void menu();
void noController();
void controllerRumble();
void padMenu();
void liveEdit();
void easeAndAim();
void lastChangeAtExit();
void killMidSave();
void heldFile();
void heldFileEdit();
void heldFileAtExit();
void frameCosts();

// Games that a scenario starts as child processes (child_process.h).
void exitAfterChange();
void unloadExitAfterChange();
void saveLoop();
void signalExitAfterChange();
void holdForReading();
void editAndHold();

} // namespace kv::wine
