# The release package, built by the `package` target: Kronavell-<version>.zip with Kronavell.asi
# and readme.txt at the top (they go into the game folder) and the four sounds in
# Kronavell/sounds.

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

install(TARGETS Kronavell RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/readme.txt DESTINATION .)
install(FILES ${KRONAVELL_SOUND_FILES} DESTINATION Kronavell/sounds)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kronavell)
set(CPACK_PACKAGE_VERSION ${KRONAVELL_VERSION_TEXT})
set(kronavell_package Kronavell-${KRONAVELL_VERSION_TEXT})
set(CPACK_PACKAGE_FILE_NAME ${kronavell_package})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)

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
