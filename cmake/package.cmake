# The release package, built by the `package` target: Kronavell-<version>.zip with Kronavell.asi
# and readme.txt at the top (they go into the game folder) and the four sounds in
# Kronavell/sounds, and beside it Kronavell-<version>.zip.sha256.

# The readme names the same addresses as the plug-in: the ones set at build time, or else the
# built-in ones of src/core/project_links.cpp.
foreach(link KRONAVELL_WEB_PAGE KRONAVELL_CONTACT_EMAIL KRONAVELL_HOSTING_SITE)
  if("${${link}}" STREQUAL "")
    file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/project_links.cpp definition
         REGEX "^#define ${link} \"")
    string(REGEX REPLACE "^#define ${link} \"(.*)\"$" "\\1" ${link}_TEXT "${definition}")
  else()
    set(${link}_TEXT "${${link}}")
  endif()
  if("${${link}_TEXT}" STREQUAL "")
    message(FATAL_ERROR "No ${link} for the readme")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/core/project_links.cpp)

# Players open it with Notepad: Windows line ends.
configure_file(package/readme.txt.in ${CMAKE_BINARY_DIR}/readme.txt @ONLY NEWLINE_STYLE CRLF)

# The zip is made by tools/make_package.py, the same bytes from the same commit: every entry with
# the commit's time (cmake/source_date.cmake), fixed permissions, in a fixed order. Beside it,
# Kronavell-<version>.zip.sha256 lists the checksums of the zip and of Kronavell.asi, which the
# readme tells players how to check.
set(kronavell_package Kronavell-${KRONAVELL_VERSION_TEXT})
set(package_zip ${CMAKE_BINARY_DIR}/${kronavell_package}.zip)
set(package_entries Kronavell.asi=$<TARGET_FILE:Kronavell>
                    readme.txt=${CMAKE_BINARY_DIR}/readme.txt)
foreach(sound IN LISTS KRONAVELL_SOUNDS)
  list(APPEND package_entries
       Kronavell/sounds/${sound}=${KRONAVELL_GAME_DIR}/Kronavell/sounds/${sound})
endforeach()
add_custom_command(
  OUTPUT ${package_zip} ${package_zip}.sha256
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_package.py ${package_zip}
          ${KRONAVELL_SOURCE_DATE_EPOCH} --list Kronavell.asi ${package_entries}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_package.py Kronavell
          ${CMAKE_BINARY_DIR}/readme.txt ${KRONAVELL_SOUND_FILES}
  COMMENT "Making ${kronavell_package}.zip and its checksums")
# CPack made the package before; CMake keeps the name "package" for it while a build folder still
# holds CPack's configuration.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(package DEPENDS ${package_zip} ${package_zip}.sha256)

if(BUILD_TESTING)
  # The package is built by the test run itself, then unpacked and checked.
  add_test(NAME package.build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target package)
  add_test(NAME package.layout
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/package/check_package.py
                   ${CMAKE_BINARY_DIR}/${kronavell_package}.zip
                   ${PROJECT_SOURCE_DIR}/tests/wine/common/settings_table.h)
  set_tests_properties(package.build PROPERTIES FIXTURES_SETUP package TIMEOUT 300)
  set_tests_properties(package.layout PROPERTIES FIXTURES_REQUIRED package)
  # What the package's version resource and dates are made from.
  add_test(NAME package.version-numbers
           COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/tests/package/version_numbers_test.cmake)
  add_test(NAME package.build-date
           COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/tests/package/build_date_test.cmake)
endif()
