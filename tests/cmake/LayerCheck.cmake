# cmake -DCHECKER=<CheckLayerIncludes.cmake> -DWORK=<scratch dir> -P LayerCheck.cmake
# On a small tree of three folders (top uses mid, mid uses low): an include
# against the layering is refused, naming the file and the folders; includes
# reached through a declared folder pass.
cmake_minimum_required(VERSION 3.20)

function(run_check deps out_result out_text)
  file(REMOVE ${WORK}/stamp)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DLAYER=game -DDEPS=${deps} -DSTAMP=${WORK}/stamp
                          -P ${CHECKER}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()


file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/game/low/Low.h "#pragma once\n")
file(WRITE ${WORK}/game/mid/Mid.h "#pragma once\n#include \"game/low/Low.h\"\n")
# top reaches low only through mid.
file(WRITE ${WORK}/game/top/Top.cpp "#include \"game/mid/Mid.h\"\n#include \"game/low/Low.h\"\n")
set(layers "low=|mid=low|top=mid")

run_check("${layers}" result text)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/stamp)
  message(FATAL_ERROR "a tree that keeps its layers was refused:\n${text}")
endif()

# low reaching up to top, and mid sideways to a folder it does not declare.
file(WRITE ${WORK}/game/low/Up.cpp "#include \"game/low/Low.h\"\n  #include \"game/top/Top.h\"\n")
file(WRITE ${WORK}/game/side/Side.h "#pragma once\n")
file(WRITE ${WORK}/game/mid/Mid.cpp "#include \"game/side/Side.h\"\n")
run_check("${layers}|side=" result text)
if(result EQUAL 0 OR EXISTS ${WORK}/stamp)
  message(FATAL_ERROR "includes against the layering passed:\n${text}")
endif()
foreach(needle "game/low/Up.cpp:2: #include \"game/top/Top.h\": game/low does not depend on game/top"
               "game/mid/Mid.cpp:1: #include \"game/side/Side.h\": game/mid does not depend on game/side")
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the refusal does not say '${needle}':\n${text}")
  endif()
endforeach()
string(FIND "${text}" "Top.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "an include reached through a declared folder was refused:\n${text}")
endif()
