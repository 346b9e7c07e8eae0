// The in-game menu walked through as a player would, then the debug overlay switched on from the
// settings file.
#include "core/state.h"
#include "platform/platform.h"
#include "sandbox.h"
#include "settings/key_names.h"
#include "settings/settings.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kv::sandbox {

namespace {

constexpr std::uint32_t keyO = 79;
constexpr std::uint32_t keyK = 75;

// Frames enough for every cooldown to run out between two presses.
constexpr int settleFrames = 20;

struct MenuPicture {
    std::string title; // empty when the menu was not drawn
    std::vector<std::string> rows;
    std::size_t selected = 0;
};

// The menu of one frame as the player reads it: the title, then each row, the selected one red.
MenuPicture readMenu(const standin::FrameRecord& frame) {
    MenuPicture menu;
    for (const standin::DrawnText& text : frame.texts) {
        if (text.font == 1 && text.text.find(" Menu") != std::string::npos) {
            menu.title = text.text;
        } else if (!menu.title.empty() && text.text == "<" && !menu.rows.empty()) {
            menu.rows.back() = "< " + menu.rows.back() + " >";
        } else if (!menu.title.empty() && text.font == 0 && text.scale == 0.5f) {
            if (text.red == 255) {
                menu.selected = menu.rows.size();
            }
            menu.rows.push_back(text.text);
        }
    }
    return menu;
}

enum class Show { page, selectedRow, nothing };

void printMenu(const standin::FrameRecord& frame, Show show) {
    const MenuPicture menu = readMenu(frame);
    if (menu.title.empty()) {
        std::printf("    (menu closed)\n");
        return;
    }
    if (show == Show::selectedRow) {
        std::printf("    > %s\n", menu.rows.at(menu.selected).c_str());
        return;
    }
    std::printf("    [%s]\n", menu.title.c_str());
    for (std::size_t i = 0; i < menu.rows.size(); ++i) {
        std::printf("    %s %s\n", i == menu.selected ? ">" : " ", menu.rows[i].c_str());
    }
}

// Runs frames and gathers the frontend sounds they played.
std::string runCollectingSounds(standin::Host& host, int frames) {
    std::string heard;
    for (int i = 0; i < frames; ++i) {
        host.runFrames(1);
        for (const std::string& sound : host.frame().frontendSounds) {
            heard += (heard.empty() ? "" : ", ") + sound;
        }
    }
    return heard;
}

// Holds a key for some frames, lets the cooldowns run out and shows the menu.
void act(standin::Host& host, std::uint32_t key, int heldFrames, const char* what,
         Show show = Show::page) {
    host.pressKey(key);
    std::string heard = runCollectingSounds(host, heldFrames);
    host.releaseKey(key);
    const std::string later = runCollectingSounds(host, settleFrames);
    heard += (heard.empty() || later.empty() ? "" : ", ") + later;
    std::printf("  %s %s: %s%s%s\n", heldFrames > 1 ? "hold" : "press", keyName(key), what,
                heard.empty() ? "" : "  (sound: ", heard.empty() ? "" : (heard + ")").c_str());
    if (show != Show::nothing) {
        printMenu(host.frame(), show);
    }
}

// Steps the selection down to a row, one press at a time, and says so in one line.
void moveTo(standin::Host& host, std::int32_t index) {
    int presses = 0;
    while (state.menuSelection < index && presses < 10) {
        host.pressKey(settings.menuKeyDown);
        host.runFrames(1);
        host.releaseKey(settings.menuKeyDown);
        runCollectingSounds(host, settleFrames);
        ++presses;
    }
    std::printf("  press %s %d time%s: down to \"%s\"  (sound: NAV_UP_DOWN each)\n",
                keyName(settings.menuKeyDown), presses, presses == 1 ? "" : "s",
                state.menuItems.at(static_cast<std::size_t>(state.menuSelection)).label.c_str());
}

std::string settingsLine(const char* key) {
    if (!state.settingsPath) {
        return "(no settings file)";
    }
    const std::string section = std::string(key) == "Toggle Slowmo" ? "Keys" : "Options";
    return std::string(key) + "=" +
           std::to_string(platform::iniReadInt(section, key, -1, *state.settingsPath));
}

void walkTheMenu(standin::Host& host) {
    heading("Menu: open, walk the pages, change a value, rebind a key, close");
    runCollectingSounds(host, settleFrames);
    act(host, keyO, 1, "open the menu");
    act(host, settings.menuKeyEnter, 1, "enter \"Mod Settings\"");
    act(host, settings.menuKeyRight, 9, "raise \"Slowmo Step\" (a step per 40 ms)",
        Show::selectedRow);
    std::printf("    settings file: %s\n", settingsLine("Slowmo Step").c_str());
    moveTo(host, 3);
    act(host, settings.menuKeyEnter, 1, "back to \"Main Menu\"", Show::nothing);
    moveTo(host, 1);
    act(host, settings.menuKeyEnter, 1, "enter \"Key Settings\"");
    act(host, settings.menuKeyEnter, 1, "rebind \"Toggle Slowmo\"", Show::selectedRow);
    act(host, keyK, 1, "the new key", Show::selectedRow);
    std::printf("    settings file: %s\n", settingsLine("Toggle Slowmo").c_str());
    moveTo(host, 6);
    act(host, settings.menuKeyEnter, 1, "back to \"Main Menu\"", Show::nothing);
    moveTo(host, 2);
    act(host, settings.menuKeyEnter, 1, "enter \"Flash Settings\"");
    moveTo(host, 3);
    act(host, settings.menuKeyEnter, 1, "switch \"Run On Water\"", Show::selectedRow);
    std::printf("    settings file: %s\n", settingsLine("Walk On Water").c_str());
    act(host, keyO, 1, "close the menu");
}

void printOverlay(const standin::FrameRecord& frame) {
    std::vector<std::string> rows;
    const std::vector<standin::DrawnText>& texts = frame.texts;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i].font == 4 && texts[i].x == 0.8f && texts[i + 1].x == 0.9f) {
            char row[96];
            std::snprintf(row, sizeof row, "%-28s %s", texts[i].text.c_str(),
                          texts[i + 1].text.c_str());
            rows.push_back(row);
            ++i;
        }
    }
    // Two columns keep it short.
    const std::size_t half = (rows.size() + 1) / 2;
    for (std::size_t i = 0; i < half; ++i) {
        std::printf("  %-52s %s\n", rows[i].c_str(),
                    i + half < rows.size() ? rows[i + half].c_str() : "");
    }
}

void showOverlay(standin::Host& host) {
    heading("Debug overlay: [Debug] HUD=1 in the settings file, then a restart");
    if (state.settingsPath) {
        platform::iniWriteString("Debug", "HUD", "1", *state.settingsPath);
        host.unload();
        host.load();
        host.runFrames(1);
    } else {
        settings.debugHud = 1;
    }
    // Flash mode on and sprinting for a moment, so the probe counters have something to count.
    host.runFrames(7);
    host.world.holdControl(1, 21);
    host.pressKey(settings.keyFlash);
    host.runFrames(3);
    host.releaseKey(settings.keyFlash);
    printOverlay(host.frame());
    host.runFrames(7);
    host.pressKey(settings.keyFlash);
    host.runFrames(1);
    host.releaseKey(settings.keyFlash);
    host.world.releaseControl(1, 21);
}

// The scenarios after this one start from the usual bindings and options.
void putSettingsBack() {
    settings.keyToggle = Settings{}.keyToggle;
    settings.slowmoStep = Settings{}.slowmoStep;
    settings.walkOnWater = Settings{}.walkOnWater;
    settings.debugHud = 0;
    saveSettings();
}

} // namespace

void showMenuTour(standin::Host& host) {
    walkTheMenu(host);
    showOverlay(host);
    putSettingsBack();
}

} // namespace kv::sandbox
