# Unpacks the package into a fresh folder and uses it as a pilot and a panel
# author would: cmake -P TestPackage.cmake with ZIP, NAME, WORK and EMULATOR
# (how the build runs Windows programs; empty on Windows itself).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "package: ${ZIP} does not unpack (${result})")
endif()
set(root ${WORK}/${NAME})

set(expected INSTALL.txt panel/panel.cfg tools/gaugehost.exe)
foreach(module Radios Ostrel0 Ostrel1 Ostrel2 Ostrel3 Ostrel4)
  list(APPEND expected Gauges/${module}.gau)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "package: ${NAME}.zip has no ${file}")
  endif()
endforeach()

# The simulator reads uncompressed 8-bit or 24-bit bitmaps for panel windows.
file(GLOB bitmaps ${root}/panel/*.bmp)
if(NOT bitmaps)
  message(FATAL_ERROR "package: the panel folder has no background bitmap")
endif()
foreach(bitmap ${bitmaps})
  file(READ ${bitmap} header LIMIT 34 HEX)
  string(SUBSTRING "${header}" 0 4 magic)
  string(SUBSTRING "${header}" 56 4 bits)
  string(SUBSTRING "${header}" 60 8 compression)
  if(NOT magic STREQUAL "424d" OR NOT (bits STREQUAL "1800" OR bits STREQUAL "0800")
     OR NOT compression STREQUAL "00000000")
    message(FATAL_ERROR "package: ${bitmap} is not an uncompressed 8-bit or 24-bit bitmap")
  endif()
endforeach()

function(run_packaged what)
  execute_process(COMMAND ${EMULATOR} ${root}/tools/gaugehost.exe ${ARGN}
                  WORKING_DIRECTORY ${root} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "package: ${what} failed (${result}):\n${output}")
  endif()
  message(STATUS "package: ${what}: passed")
endfunction()

run_packaged("the panel against the packaged modules"
             check --modules ${root}/Gauges ${root}/panel/panel.cfg)
file(GLOB scenarios ${root}/tools/scenarios/*.scn)
list(LENGTH scenarios count)
run_packaged("${count} shipped scenarios" run --modules ${root}/Gauges ${scenarios})
