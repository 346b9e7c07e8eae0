// The library entry as the host sees it: what loading registers, unloading unregisters, with the
// same arguments, so that nothing of the plug-in stays registered once its code is gone.
#include "plugin_fixture.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;

using LibraryEntryTest = PluginTest;

// Addresses are named by letters in the order they first appear (standin::registrationTexts).
TEST_F(LibraryEntryTest, UnloadingUnregistersTheScriptThenTheKeyboardHandlerItRegistered) {
    start();
    EXPECT_THAT(standin::registrationTexts(host.registrations),
                ElementsAre("scriptRegister(A, B)", "keyboardHandlerRegister(C)"));
    host.unload();
    EXPECT_THAT(standin::registrationTexts(host.registrations),
                ElementsAre("scriptRegister(A, B)", "keyboardHandlerRegister(C)",
                            "scriptUnregister(A)", "keyboardHandlerUnregister(C)"));
    EXPECT_FALSE(host.scriptRegistered());
    EXPECT_FALSE(host.keyboardHandlerRegistered());
}

TEST_F(LibraryEntryTest, AKeyPressedAfterTheUnloadReachesNoHandler) {
    start();
    host.unload();
    const std::uint32_t keyK = 75; // no key of the plug-in's
    press(keyK);
    EXPECT_FALSE(part::input::record.keyStates[keyK].hadEvent.load())
        << "the key reached the unloaded plug-in";
}

TEST_F(LibraryEntryTest, ARestartRegistersTheSameAgainAndUnregistersItAgain) {
    start();
    restart();
    host.unload();
    EXPECT_THAT(standin::registrationTexts(host.registrations),
                ElementsAre("scriptRegister(A, B)", "keyboardHandlerRegister(C)",
                            "scriptUnregister(A)", "keyboardHandlerUnregister(C)",
                            "scriptRegister(A, B)", "keyboardHandlerRegister(C)",
                            "scriptUnregister(A)", "keyboardHandlerUnregister(C)"));
}

} // namespace
} // namespace kv::test
