// Runs the plug-in inside the stand-in host for a few seconds of frames and shows what it does:
// the settings file it keeps, and what it asks of the game frame by frame.
//
// Run it from a game folder (the current folder holds Kronavell/sounds); the settings file goes
// to $XDG_DOCUMENTS_DIR (else $HOME/Documents).
#include "sandbox.h"

#include <iostream>

int main() {
    kv::standin::Host host;
    kv::sandbox::showStartUp(host);
    kv::sandbox::showSlowMotion(host);
    kv::sandbox::showMenuTour(host);
    kv::sandbox::showFlashRun(host);
    return 0;
}
