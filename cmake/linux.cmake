# Linux: the logic runs inside the stand-in host, for the tests and the sandbox.

# The portable back end: files, folders and threads (the stand-in host answers the devices).
file(GLOB KRONAVELL_PORTABLE_SOURCES CONFIGURE_DEPENDS src/backend/portable/*.cpp)
add_library(kronavell_portable STATIC ${KRONAVELL_PORTABLE_SOURCES})
target_link_libraries(kronavell_portable PUBLIC kronavell_logic)

# The stand-in host, which also answers the device half of the platform seam.
file(GLOB KRONAVELL_STANDIN_SOURCES CONFIGURE_DEPENDS standin/*.cpp)
add_library(kronavell_standin STATIC ${KRONAVELL_STANDIN_SOURCES})
target_include_directories(kronavell_standin PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(kronavell_standin PUBLIC kronavell_portable kronavell_logic Threads::Threads)

# The logic and the back ends refer to each other; link them as one group.
add_library(kronavell_sandboxed INTERFACE)
target_link_libraries(kronavell_sandboxed INTERFACE
  "$<LINK_GROUP:RESCAN,kronavell_logic,kronavell_portable,kronavell_standin>" Threads::Threads)
target_include_directories(kronavell_sandboxed INTERFACE src ${CMAKE_CURRENT_SOURCE_DIR})

option(KRONAVELL_FUZZ "Build the libFuzzer targets alone (needs clang)" OFF)
include(CTest)
if(KRONAVELL_FUZZ)
  # The fuzz preset builds the fuzz targets alone.
  add_subdirectory(fuzz)
  return()
endif()

add_subdirectory(tools)
add_subdirectory(bench)
add_subdirectory(soak)
if(BUILD_TESTING)
  add_subdirectory(tests)
  # The folders of src/ are layers: every include points down (scripts/check-layers.sh).
  add_test(NAME layers COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh)
  # And it refuses each kind of fault it promises to.
  add_test(NAME layers.refusals COMMAND ${PROJECT_SOURCE_DIR}/tests/layers/check_layers_test.sh)
endif()
