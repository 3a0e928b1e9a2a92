# Writes a man page from a program's --help text:
#   cmake -DPROGRAM=exe -DNAME=brindle-game -DSECTION=6 -DVERSION=x -DSUMMARY="..." -DDESCRIPTION="..." -DOUTPUT=f -P ManPage.cmake
# The help's first line ("usage: ...") is the synopsis, each "  --option ARG  text" line
# (and the deeper-indented lines after it) one entry, a line "exit codes: ..." and its
# continuation the exit status.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc
                ENCODING UTF-8)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ManPage: ${PROGRAM} --help failed (${rc})")
endif()

function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  string(REPLACE "<lb>" "[" text "${text}")
  string(REPLACE "<rb>" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Brackets would hold list items together: stand-ins until each line is written.
string(REPLACE "[" "<lb>" help "${help}")
string(REPLACE "]" "<rb>" help "${help}")
string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(synopsis "")
set(options "")
set(exitStatus "")
set(mode "")
foreach(line IN LISTS lines)
  if(line MATCHES "^usage: [^ ]+ (.*)$")
    roff_escape("${CMAKE_MATCH_1}" args)
    set(synopsis ".B ${NAME}\n${args}\n")
  elseif(line MATCHES "^exit codes: *(.*)$")
    set(mode exit)
    roff_escape("${CMAKE_MATCH_1}" t)
    string(APPEND exitStatus "${t}\n")
  elseif(mode STREQUAL "exit" AND line MATCHES "^ +(.*)$")
    roff_escape("${CMAKE_MATCH_1}" t)
    string(APPEND exitStatus "${t}\n")
  elseif(line MATCHES "^  ([^ ]+)( [^ ]+)?  +(.*)$")
    set(mode option)
    roff_escape("${CMAKE_MATCH_1}" opt)
    roff_escape("${CMAKE_MATCH_2}" arg)
    roff_escape("${CMAKE_MATCH_3}" text)
    if(opt MATCHES "^\\\\-")
      string(APPEND options ".TP\n\\fB${opt}\\fR${arg}\n${text}\n")
    else()
      string(APPEND options ".TP\n\\fI${opt}\\fR${arg}\n${text}\n")
    endif()
  elseif(mode STREQUAL "option" AND line MATCHES "^   +(.*)$")
    roff_escape("${CMAKE_MATCH_1}" t)
    string(APPEND options "${t}\n")
  elseif(NOT line STREQUAL "")
    set(mode "")
    roff_escape("${line}" t)
    string(APPEND options ".PP\n${t}\n")
  endif()
endforeach()

string(TOUPPER "${NAME}" upper)
roff_escape("${SUMMARY}" summary)
roff_escape("${DESCRIPTION}" description)
file(WRITE ${OUTPUT} ".TH ${upper} ${SECTION} \"\" \"${NAME} ${VERSION}\" \"Games\"
.SH NAME
${NAME} \\- ${summary}
.SH SYNOPSIS
${synopsis}.SH DESCRIPTION
${description}
.SH OPTIONS
${options}.SH EXIT STATUS
${exitStatus}")
# Man pages are installed compressed.
file(ARCHIVE_CREATE OUTPUT ${OUTPUT}.gz PATHS ${OUTPUT} FORMAT raw COMPRESSION GZip MTIME 0)
