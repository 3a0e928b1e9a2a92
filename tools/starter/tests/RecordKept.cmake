# Runs the game twice on one data folder: its summary counts one play, then two.
#   cmake -DGAME=path -DDATA=dir -P RecordKept.cmake
file(REMOVE_RECURSE ${DATA})
foreach(expected 1 2)
  execute_process(COMMAND ${GAME} --headless --until-seconds 0.2 --data-dir ${DATA} --summary
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${expected} failed (${rc}):\n${out}\n${err}")
  endif()
  string(REGEX MATCH "{[^\n]*}" line "${out}")
  string(JSON plays ERROR_VARIABLE bad GET "${line}" plays)
  if(bad OR NOT plays EQUAL expected)
    message(FATAL_ERROR "run ${expected}: the summary says '${line}', not ${expected} play(s)\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DATA})
