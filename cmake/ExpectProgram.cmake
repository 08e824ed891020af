# Runs a program once and checks both its exit status and its output, which
# ctest's own test properties cannot state together.
#
#   cmake -DPROGRAM=FILE -DARGUMENTS="a|b|c" -DEXIT=0|nonzero|N [-DOUTPUT=REGEX]
#         [-DEMULATOR=wine-run] -P ExpectProgram.cmake
#
# Arguments are separated by "|" so that the list survives add_test.
foreach(var PROGRAM ARGUMENTS EXIT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ExpectProgram: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(EXIT STREQUAL "nonzero")
  if(status EQUAL 0)
    message(FATAL_ERROR "expected a non-zero exit status, got 0")
  endif()
elseif(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "expected exit status ${EXIT}, got ${status}")
endif()
if(DEFINED OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match: ${OUTPUT}")
endif()
