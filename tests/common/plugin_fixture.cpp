/*
 * Gives each test its own temporary folder tree and drives one host through load, frames and
 * unload. The constructor sets the documents variable and the working directory before anything is
 * loaded, and startWith() writes the settings file before it loads. Both settings are
 * process-wide, so two of these tests cannot run side by side in one process.
 */
#include "plugin_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kv::test {

namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kronavell-test-XXXXXX").string();
    // mkdtemp fills in the X characters inside pattern and returns that same buffer, so the path
    // must copy it before pattern dies.
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return made;
}

} // namespace

PluginTest::PluginTest() : documents(makeTemporaryFolder() / "Documents") {
    std::filesystem::create_directories(documents);
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    // The plug-in opens its sounds relative to the game folder, as in the game.
    std::filesystem::current_path(KRONAVELL_GAME_DIR);
}

PluginTest::~PluginTest() {
    // The plug-in is unloaded before its folder goes. The error code keeps a failed removal from
    // throwing out of the destructor.
    host.unload();
    std::error_code ignored;
    std::filesystem::remove_all(documents.parent_path(), ignored);
}

void PluginTest::start() {
    host.load();
    host.runFrames(1);
}

void PluginTest::startWith(const std::string& iniText) {
    writeSettingsFile("[Startup]\nFirst Start=0\n" + iniText);
    start();
}

std::filesystem::path PluginTest::settingsFile() const {
    return documents / "Kronavell" / "config" / "slowmo.ini";
}

std::string PluginTest::readSettingsFile() const {
    std::ifstream in(settingsFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void PluginTest::writeSettingsFile(const std::string& text) const {
    std::filesystem::create_directories(settingsFile().parent_path());
    std::ofstream out(settingsFile(), std::ios::binary | std::ios::trunc);
    out << text;
}

void PluginTest::withoutDocumentsFolder() {
    ::setenv("XDG_DOCUMENTS_DIR", "", 1);
    ::setenv("HOME", (documents.parent_path() / "no-such-home").c_str(), 1);
}

void PluginTest::restart() {
    host.unload();
    start();
}

} // namespace kv::test
