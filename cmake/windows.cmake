# Windows: Kronavell.asi, the DLL that Script Hook V loads into the game.
file(GLOB KRONAVELL_WINDOWS_SOURCES CONFIGURE_DEPENDS src/platform/windows/*.cpp)
add_library(Kronavell SHARED ${KRONAVELL_WINDOWS_SOURCES})
set_target_properties(Kronavell PROPERTIES PREFIX "" SUFFIX ".asi")
target_link_libraries(Kronavell PRIVATE
  "$<LINK_GROUP:RESCAN,kronavell_logic>" xinput9_1_0 winmm shell32 user32)
# The C and C++ runtimes are linked in, so the plug-in needs no redistributable: it imports only
# DLLs that every Windows has.
target_link_options(Kronavell PRIVATE -static -static-libgcc -static-libstdc++
  -Wl,--exclude-all-symbols)

# The stand-in ScriptHookV.dll for the end-to-end tests under Wine.
add_subdirectory(standin/windows)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/wine)
endif()

# The release package (`package` target).
include(cmake/package.cmake)
