# Installs this build into a fresh prefix, runs the installed brindle-game from
# another folder, writes a starter project with the installed brindle-new-game,
# builds it against the installed framework and runs its tests (one of them a
# headless run of the game), then plays both games under one home folder.
#   cmake -DBUILD=dir -DWORK=dir -DGENERATOR=Ninja -DCXX=c++ -DCC=cc [-DFLAGS=...] [-DLAUNCHER=ccache] -P InstallStarter.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "${cmd}\nfailed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# The installed game finds its own assets from anywhere, without the source tree.
run(${CMAKE_COMMAND} -E chdir / ${CMAKE_COMMAND} -E env --unset=BRINDLE_ASSETS
    ${prefix}/bin/brindle-game --headless --size 320x180 --until-seconds 0.5)
run(${prefix}/bin/brindle-game --version)
if(NOT out MATCHES "^brindle-game ${VERSION} ")
  message(FATAL_ERROR "--version says '${out}', not brindle-game ${VERSION}")
endif()

set(game ${WORK}/tap-the-slime)
run(${prefix}/bin/brindle-new-game tap-the-slime ${game})
set(args -S ${game} -B ${game}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Debug
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${CC} "-DCMAKE_CXX_FLAGS=${FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${FLAGS}")
if(LAUNCHER)
  list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run(${CMAKE_COMMAND} ${args})
run(${CMAKE_COMMAND} --build ${game}/build)
run(${CMAKE_COMMAND} -E chdir ${game}/build ${CMAKE_CTEST_COMMAND} --output-on-failure)

# Both games under one home folder, in (dummy) windows so each uses the
# player's data folder: each keeps its own record, neither touches the other's.
set(home ${WORK}/home)
file(MAKE_DIRECTORY ${home})
function(play program field expected)
  run(${CMAKE_COMMAND} -E env HOME=${home} --unset=XDG_DATA_HOME --unset=BRINDLE_ASSETS ${program} --summary ${ARGN})
  string(REGEX MATCHALL "{[^\n]*}" lines "${out}")
  list(GET lines -1 last)
  string(JSON value ERROR_VARIABLE bad GET "${last}" ${field})
  if(bad OR NOT value EQUAL expected)
    message(FATAL_ERROR "${program}: ${field} is '${value}', not ${expected}, after its earlier runs:\n${out}")
  endif()
endfunction()
# An attempt counts once the title has played (about 2.5 s); a loaded machine needs the margin.
foreach(n 1 2)
  play(${prefix}/bin/brindle-game tryCount ${n} --autoplay=idle --until-seconds 10 --size 800x450)
  play(${game}/build/tap-the-slime plays ${n} --until-seconds 0.3 --size 320x180)
endforeach()
foreach(folder Brindle/Brindle tap-the-slime/tap-the-slime)
  if(NOT IS_DIRECTORY ${home}/.local/share/${folder})
    message(FATAL_ERROR "no data folder ${home}/.local/share/${folder}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
