# Stages the package's folders and zips them: cmake -P MakePackage.cmake with
# NAME, OUT, STAGE, MODULES (the .gau files, |-separated), GAUGEHOST, PANEL (the aircraft
# panel folder), PANELS, SCENARIOS, NOTES, VERSION and STRIP
# (the cross build's strip: the packaged programs and modules carry no debugging
# information).
string(REPLACE "|" ";" MODULES "${MODULES}")
set(root ${STAGE}/${NAME})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${root}/Gauges ${root}/panel ${root}/tools)

foreach(module ${MODULES})
  if(NOT EXISTS ${module})
    message(FATAL_ERROR "package: module ${module} has not been built")
  endif()
endforeach()
file(COPY ${MODULES} DESTINATION ${root}/Gauges)
# The simulator reads the aircraft's panel folder: its panel.cfg and bitmaps.
file(COPY ${PANEL}/ DESTINATION ${root}/panel
     FILES_MATCHING PATTERN "panel.cfg" PATTERN "*.bmp")
file(COPY ${GAUGEHOST} DESTINATION ${root}/tools)
file(COPY ${SCENARIOS}/ DESTINATION ${root}/tools/scenarios FILES_MATCHING PATTERN "*.scn")
# The scenarios find the panel configurations they use at ../panels.
file(COPY ${PANELS}/ DESTINATION ${root}/tools/panels)
if(STRIP)
  file(GLOB binaries ${root}/Gauges/*.gau)
  execute_process(COMMAND ${STRIP} --strip-debug ${binaries} ${root}/tools/gaugehost.exe
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "package: stripping failed (${result})")
  endif()
endif()
# Notes for Windows: CRLF line ends so that every editor shows them.
configure_file(${NOTES} ${root}/INSTALL.txt @ONLY NEWLINE_STYLE CRLF)

file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT} --format=zip ${NAME}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "package: zipping ${OUT} failed (${result})")
endif()
message(STATUS "package: wrote ${OUT}")
