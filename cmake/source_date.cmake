# The build's date and time: those of the commit being built, so that two builds of one commit
# make the same bytes, wherever and whenever they run.
#
# KRONAVELL_SOURCE_DATE_EPOCH, in seconds since 1970 (UTC), is taken from the first of
#   - SOURCE_DATE_EPOCH in the environment, the variable reproducible-build tools set;
#   - the time of the commit checked out in the source folder (git log -1 --format=%ct);
#   - 0 (1 January 1970) outside a git checkout, fixed so that builds from one unpacked source
#     still agree.
# KRONAVELL_BUILD_TIMESTAMP is that moment as the debug overlay shows it, time first, the way
# __TIME__ " " __DATE__ write it: "14:29:53 Nov  6 2015", in UTC. The plug-in takes it from here
# rather than from __DATE__ and __TIME__, which -Wdate-time keeps out of the sources.
#
# A new commit configures the build again (git's log of HEAD is a configure dependency), so the
# date follows the checkout.

set(KRONAVELL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(KRONAVELL_SOURCE_DATE_EPOCH STREQUAL "")
  set(KRONAVELL_SOURCE_DATE_EPOCH 0)
  find_package(Git QUIET)
  if(GIT_FOUND)
    # Only a checkout of this project: a source folder unpacked inside some other repository
    # takes the fixed date too.
    execute_process(
      COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE top RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
    if(status EQUAL 0 AND EXISTS "${top}")
      file(REAL_PATH "${top}" top)
    endif()
    if(status EQUAL 0 AND top STREQUAL source)
      execute_process(
        COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE commit_time RESULT_VARIABLE status ERROR_QUIET
        OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(KRONAVELL_SOURCE_DATE_EPOCH ${commit_time})
      endif()
      foreach(git_file logs/HEAD HEAD)
        execute_process(
          COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path ${git_file}
          WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
          OUTPUT_VARIABLE path RESULT_VARIABLE status ERROR_QUIET
          OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(status EQUAL 0 AND EXISTS "${path}")
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
          break()
        endif()
      endforeach()
    endif()
  endif()
endif()
if(NOT KRONAVELL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR
    "SOURCE_DATE_EPOCH \"${KRONAVELL_SOURCE_DATE_EPOCH}\" is not a number of seconds")
endif()

# CMake's TIMESTAMP reads SOURCE_DATE_EPOCH in place of the clock; the month's name and the
# day's padding are written here, independent of the locale.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${KRONAVELL_SOURCE_DATE_EPOCH})
string(TIMESTAMP time "%H:%M:%S" UTC)
string(TIMESTAMP month "%m" UTC)
string(TIMESTAMP day "%d" UTC)
string(TIMESTAMP year "%Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR month "${month} - 1")
list(GET months ${month} month)
string(REGEX REPLACE "^0" " " day "${day}")
set(KRONAVELL_BUILD_TIMESTAMP "${time} ${month} ${day} ${year}")
message(STATUS
  "Build date: ${KRONAVELL_BUILD_TIMESTAMP} UTC (SOURCE_DATE_EPOCH ${KRONAVELL_SOURCE_DATE_EPOCH})")
