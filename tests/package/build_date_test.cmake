cmake_minimum_required(VERSION 3.25)
# cmake -P build_date_test.cmake: the build's date as cmake/source_date.cmake finds and writes it.
# Each case sets the environment and the source folder, includes the module and compares its
# text with one written out here. The clock's zone is fourteen hours east of UTC throughout, so a
# date written in local time shows.
set(module ${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_date.cmake)
set(work ${CMAKE_CURRENT_BINARY_DIR}/build_date_test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/plain ${work}/repository/inner)
set(ENV{TZ} "KIR-14")
# git looks for no repository above the work folder (the build folder may lie in a checkout).
set(ENV{GIT_CEILING_DIRECTORIES} ${work})

function(expect what epoch source expected)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  set(PROJECT_SOURCE_DIR ${source})
  include(${module})
  if(NOT KRONAVELL_BUILD_TIMESTAMP STREQUAL expected)
    message(SEND_ERROR "${what}: \"${KRONAVELL_BUILD_TIMESTAMP}\", not \"${expected}\"")
  endif()
  get_property(depends DIRECTORY PROPERTY CMAKE_CONFIGURE_DEPENDS)
  set(depends "${depends}" PARENT_SCOPE)
endfunction()

# SOURCE_DATE_EPOCH from the environment, written as __TIME__ " " __DATE__ write it.
expect("the example of 6 November 2015" 1446820193 ${work}/plain "14:29:53 Nov  6 2015")
expect("the earliest" 0 ${work}/plain "00:00:00 Jan  1 1970")
expect("a leap day's last second" 951868799 ${work}/plain "23:59:59 Feb 29 2000")
expect("a year's last second" 1767225599 ${work}/plain "23:59:59 Dec 31 2025")
expect("a one-digit day in September" 1000000000 ${work}/plain "01:46:40 Sep  9 2001")

# Without it, the commit's time, in a checkout of the source folder.
find_package(Git REQUIRED)
set(git ${GIT_EXECUTABLE} -c user.name=Test -c user.email=test@example.invalid
        -c commit.gpgsign=false -c init.defaultBranch=main)
execute_process(COMMAND ${git} init -q WORKING_DIRECTORY ${work}/repository
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "GIT_COMMITTER_DATE=1700000000 +0900"
          "GIT_AUTHOR_DATE=1600000000 +0000" ${git} commit -q --allow-empty -m "a commit"
  WORKING_DIRECTORY ${work}/repository COMMAND_ERROR_IS_FATAL ANY)
expect("the commit's time" "" ${work}/repository "22:13:20 Nov 14 2023")
if(NOT "${work}/repository/.git/logs/HEAD" IN_LIST depends)
  message(SEND_ERROR "A new commit does not configure again (depends on ${depends})")
endif()
expect("SOURCE_DATE_EPOCH before the commit's time" 1446820193 ${work}/repository
       "14:29:53 Nov  6 2015")

# Outside a checkout of the source folder, the fixed date.
expect("a folder outside git" "" ${work}/plain "00:00:00 Jan  1 1970")
expect("a folder inside another checkout" "" ${work}/repository/inner "00:00:00 Jan  1 1970")

file(REMOVE_RECURSE ${work})
