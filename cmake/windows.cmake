# Windows: Kronavell.asi, the DLL that Script Hook V loads into the game.

# The import library of ScriptHookV.dll, made from the one list of its eight decorated names. The
# plug-in imports them statically: the Windows loader then brings ScriptHookV.dll in before the
# library entry runs, even when Kronavell.asi is the first plug-in loaded, and refuses to load the
# plug-in (error 127) when the host lacks one of them.
set(KRONAVELL_SCRIPT_HOOK_DEF ${PROJECT_SOURCE_DIR}/src/backend/windows/ScriptHookV.def)
if(MSVC)
  set(script_hook_import ${CMAKE_CURRENT_BINARY_DIR}/ScriptHookV.lib)
  add_custom_command(
    OUTPUT ${script_hook_import}
    COMMAND ${CMAKE_AR} /nologo /machine:x64 /def:${KRONAVELL_SCRIPT_HOOK_DEF}
            /out:${script_hook_import}
    DEPENDS ${KRONAVELL_SCRIPT_HOOK_DEF}
    COMMENT "Making the import library of ScriptHookV.dll")
else()
  if(NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "dlltool not found: set CMAKE_DLLTOOL (the toolchain file names it)")
  endif()
  # dlltool names the library's symbols after the output path it is given: a bare file name keeps
  # the build folder out of them.
  set(script_hook_import ${CMAKE_CURRENT_BINARY_DIR}/libScriptHookV.a)
  add_custom_command(
    OUTPUT ${script_hook_import}
    COMMAND ${CMAKE_DLLTOOL} -d ${KRONAVELL_SCRIPT_HOOK_DEF} -l libScriptHookV.a
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS ${KRONAVELL_SCRIPT_HOOK_DEF}
    COMMENT "Making the import library of ScriptHookV.dll")
endif()
add_custom_target(kronavell_script_hook_import DEPENDS ${script_hook_import})
add_library(script_hook_v UNKNOWN IMPORTED)
set_target_properties(script_hook_v PROPERTIES IMPORTED_LOCATION ${script_hook_import})
add_dependencies(script_hook_v kronavell_script_hook_import)

# The version resource: file and product version from the version text, product name, description
# and original file name (windres under MinGW, rc under MSVC).
enable_language(RC)
string(REPLACE "." "," KRONAVELL_VERSION_COMMAS "${KRONAVELL_VERSION_NUMBERS}")
configure_file(src/backend/windows/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/version.rc @ONLY)

file(GLOB KRONAVELL_WINDOWS_SOURCES CONFIGURE_DEPENDS src/backend/windows/*.cpp)
add_library(Kronavell SHARED ${KRONAVELL_WINDOWS_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
set_target_properties(Kronavell PROPERTIES PREFIX "" SUFFIX ".asi")
target_link_libraries(Kronavell PRIVATE
  "$<LINK_GROUP:RESCAN,kronavell_logic>" script_hook_v xinput9_1_0 winmm shell32 user32)
# The C and C++ runtimes are linked in, so the plug-in needs no redistributable: it imports only
# ScriptHookV.dll and DLLs that every Windows has.
target_link_options(Kronavell PRIVATE -static -static-libgcc -static-libstdc++
  -Wl,--exclude-all-symbols)
# The same bytes from the same commit (scripts/check-reproducible.sh): no link time in the PE
# header. The build folders are mapped away in CMakeLists.txt, the date is the commit's.
if(MSVC)
  target_compile_options(Kronavell PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/Brepro>")
  target_link_options(Kronavell PRIVATE /Brepro)
else()
  target_link_options(Kronavell PRIVATE -Wl,--no-insert-timestamp)
  # Players get the release build without its symbol table. It is left out at the link: strip
  # would write its own time into the header.
  target_link_options(Kronavell PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

# The stand-in ScriptHookV.dll for the end-to-end tests under Wine.
add_subdirectory(standin/windows)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/wine)
endif()

# The release package (`package` target).
include(cmake/package.cmake)
