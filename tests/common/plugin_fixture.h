#pragma once
// A fresh plug-in in a fresh stand-in host for every test, with its own documents folder.
#include "settings/settings.h"
#include "standin/host.h"
#include "standin/part_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kv::test {

class PluginTest : public ::testing::Test {
  protected:
    PluginTest();
    ~PluginTest() override;

    // Loads the plug-in and runs the first frame (start-up and the first tick).
    void start();
    // Starts with a settings file holding these lines (and "First Start" 0, so that no welcome
    // notice is raised unless the lines say otherwise).
    void startWith(const std::string& iniText = "");
    // Where the settings file lives in this test's documents folder.
    std::filesystem::path settingsFile() const;
    std::string readSettingsFile() const;
    void writeSettingsFile(const std::string& text) const;
    // Runs the plug-in with no documents folder at all.
    void withoutDocumentsFolder();
    // Unloads the plug-in and loads it again, as a restart of the game does.
    void restart();

    // A key pressed now and held (it stays held until released).
    void press(std::uint32_t key) { host.pressKey(key); }
    void release(std::uint32_t key) { host.releaseKey(key); }

    std::filesystem::path documents;
    standin::Host host;
};

} // namespace kv::test
