cmake_minimum_required(VERSION 3.25)
# cmake -P version_numbers_test.cmake: the four numbers cmake/version.cmake makes of a version
# text for the DLL's version resource, and the texts it refuses.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/version.cmake)

foreach(case "0.8=0.8.0.0" "0.8a=0.8.1.0" "0.8b=0.8.2.0" "1.12c=1.12.3.0" "2.0z=2.0.26.0"
             "10.0=10.0.0.0")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 text)
  list(GET case 1 expected)
  kronavell_version_numbers("${text}" numbers)
  if(NOT numbers STREQUAL expected)
    message(SEND_ERROR "\"${text}\" gave ${numbers}, not ${expected}")
  endif()
endforeach()

# A refused text stops the configuration: each is tried in a process of its own.
set(script ${CMAKE_CURRENT_BINARY_DIR}/version_numbers_refused.cmake)
foreach(text "0.8A" "0.8ab" "0.8-beta" "0.8 a" "1" "v1.0" "1.2.3" "")
  file(WRITE ${script} "include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/version.cmake)\n"
                       "kronavell_version_numbers(\"${text}\" numbers)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${script} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_VARIABLE error)
  if(status EQUAL 0 OR NOT error MATCHES "is not major.minor")
    message(SEND_ERROR "\"${text}\" was not refused (status ${status}: ${error})")
  endif()
endforeach()
file(REMOVE ${script})
