# The four numbers of a version text, as a Windows version resource and CMake's project() want
# them: "major.minor" followed by at most one small letter, which counts revisions of that
# release (a is 1, b is 2, ...). So "0.8" is 0.8.0.0, "0.8a" 0.8.1.0 and "1.12c" 1.12.3.0. Any
# other text stops the configuration.
function(kronavell_version_numbers text out)
  if(NOT text MATCHES "^([0-9]+)\\.([0-9]+)([a-z]?)$")
    message(FATAL_ERROR "Version text \"${text}\" is not major.minor with an optional small letter")
  endif()
  set(revision 0)
  if(NOT "${CMAKE_MATCH_3}" STREQUAL "")
    string(FIND "abcdefghijklmnopqrstuvwxyz" "${CMAKE_MATCH_3}" revision)
    math(EXPR revision "${revision} + 1")
  endif()
  set(${out} "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${revision}.0" PARENT_SCOPE)
endfunction()
