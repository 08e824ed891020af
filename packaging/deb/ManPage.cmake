# Writes a program's manual page from its --help with help2man, compressed as
# Debian installs manual pages (gzip -9n): cmake -P ManPage.cmake with
# HELP2MAN, PROGRAM (the built program), NAME, SUMMARY (the text of the page's
# NAME line), INCLUDE (a help2man include file with the page's own sections)
# and OUT (the .1.gz file; the plain page is written beside it as .1). When
# the program's --help lists subcommands, each one's --help goes into a
# COMMANDS section.
get_filename_component(folder ${OUT} DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" page ${OUT})
set(includes --include=${INCLUDE})

# roff of a block of plain text, shown as it is: backslashes and minus signs
# escaped (so that options copy as typed), no line taken for a request.
function(verbatim text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${result} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE main_help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "man page: ${NAME} --help failed (${result})")
endif()
# CLI11's list: "Subcommands:", then "  name   what it does" a line.
set(subcommands)
if(main_help MATCHES "\nSubcommands:\n(( +[^\n]*\n)+)")
  string(REGEX MATCHALL "(^|\n)  [^ \n]+" words "${CMAKE_MATCH_1}")
  foreach(word ${words})
    string(STRIP "${word}" word)
    list(APPEND subcommands ${word})
  endforeach()
endif()

if(subcommands)
  set(commands "[COMMANDS]\nEach command answers \\fB\\-\\-help\\fR with the following.\n")
  foreach(command ${subcommands})
    execute_process(COMMAND ${PROGRAM} ${command} --help RESULT_VARIABLE result
                    OUTPUT_VARIABLE help ERROR_VARIABLE help)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "man page: ${NAME} ${command} --help failed (${result}):\n${help}")
    endif()
    # The program's footer, which each command repeats, is on the page once.
    string(REGEX REPLACE "\n+$" "" help "${help}")
    string(FIND "${help}" "\n\n" last REVERSE)
    if(last GREATER 0)
      math(EXPR start "${last} + 2")
      string(SUBSTRING "${help}" ${start} -1 footer)
      string(FIND "${main_help}" "${footer}" found)
      if(found GREATER -1)
        string(SUBSTRING "${help}" 0 ${last} help)
      endif()
    endif()
    verbatim("${help}" text)
    string(APPEND commands ".SS \"${NAME} ${command}\"\n${text}")
  endforeach()
  file(WRITE ${folder}/${NAME}.commands.h2m "${commands}")
  list(APPEND includes --include=${folder}/${NAME}.commands.h2m)
endif()

execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1
                        "--name=${SUMMARY}" ${includes} --output=${page} ${PROGRAM}
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "man page: help2man ${NAME} failed (${result}):\n${error}")
endif()
execute_process(COMMAND gzip -9n -c ${page} OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "man page: gzip ${page} failed (${result})")
endif()
