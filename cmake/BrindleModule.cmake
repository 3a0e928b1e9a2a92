# brindle_module(<layer> <name> [DEPENDS modules...] [LIBS external targets...])
# Builds <layer>/<name>/**.cpp into the shared library brindle_<layer>_<name>
# (slashes in <name> become underscores). Includes are rooted at the source
# tree: #include "platform/core/SceneObject.h".
function(brindle_module layer name)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  string(REPLACE "/" "_" id "${name}")
  set(target brindle_${layer}_${id})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${layer}/${name}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${layer}/${name}/*.h)
  if(srcs)
    add_library(${target} SHARED ${srcs} ${hdrs})
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
      SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR} INSTALL_RPATH "$ORIGIN")
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${BRINDLE_INSTALL_INCLUDEDIR}>)
  target_compile_definitions(${target} ${scope} BRINDLE_VERSION="${PROJECT_VERSION}")
  foreach(dep IN LISTS M_DEPENDS)
    string(REPLACE "/" "_" depid "${dep}")
    if(dep MATCHES "^(platform|framework|game)_")
      target_link_libraries(${target} ${scope} brindle_${depid})
    else()
      target_link_libraries(${target} ${scope} brindle_${layer}_${depid})
    endif()
  endforeach()
  if(M_LIBS)
    target_link_libraries(${target} ${scope} ${M_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY BRINDLE_${layer}_MODULES ${target})
  brindle_install_module(${layer} ${target} ${id} "${hdrs}")
endfunction()

# brindle_layer(<layer>): the aggregate library brindle_<layer> of every module
function(brindle_layer layer)
  get_property(mods GLOBAL PROPERTY BRINDLE_${layer}_MODULES)
  add_library(brindle_${layer} INTERFACE)
  target_link_libraries(brindle_${layer} INTERFACE ${mods})
  brindle_install_layer(${layer})
endfunction()

# brindle_test(<name> <folder> LIBS ...): one GoogleTest executable from
# tests/<folder>/**.cpp
function(brindle_test name folder)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRINDLE_TEST=1"
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
