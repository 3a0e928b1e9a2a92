# brindle_module(<layer> <name> [DEPENDS modules...] [LIBS external targets...])
# Builds <layer>/<name>/**.cpp into the shared library brindle_<layer>_<name>
# (a static one in the browser build, linked whole by the page)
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
    if(EMSCRIPTEN)
      add_library(${target} STATIC ${srcs} ${hdrs})
    else()
      add_library(${target} SHARED ${srcs} ${hdrs})
      set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR} INSTALL_RPATH "$ORIGIN")
    endif()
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
  # A game library links only against what it declares: a use of an undeclared
  # folder fails to link. (The sanitizers' runtime is linked into programs only.)
  if(srcs AND layer STREQUAL "game" AND NOT BRINDLE_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRINDLE_${layer}_MODULES ${target})
  brindle_install_module(${layer} ${target} ${id} "${hdrs}")
  # The folders of the same layer this one uses, for brindle_layer_check.
  set(own "")
  foreach(dep IN LISTS M_DEPENDS)
    if(NOT dep MATCHES "^(platform|framework|game)_")
      list(APPEND own ${dep})
    endif()
  endforeach()
  list(JOIN own "," own)
  set_property(GLOBAL APPEND PROPERTY BRINDLE_${layer}_FOLDER_DEPS "${name}=${own}")
endfunction()

# brindle_layer_check(<layer>): before any module of the layer compiles, checks
# that each folder includes only the folders it declares (DEPENDS, directly or
# through them). Shared libraries cannot depend on each other in a circle, so
# together with the declared links a circle among the folders does not build.
function(brindle_layer_check layer)
  get_property(deps GLOBAL PROPERTY BRINDLE_${layer}_FOLDER_DEPS)
  string(REPLACE ";" "|" deps "${deps}")
  get_property(mods GLOBAL PROPERTY BRINDLE_${layer}_MODULES)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
  set(stamp ${PROJECT_BINARY_DIR}/${layer}_layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLAYER=${layer} "-DDEPS=${deps}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${srcs} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of ${layer}/ against its folders' dependencies"
    VERBATIM)
  add_custom_target(brindle_${layer}_layer_check DEPENDS ${stamp})
  foreach(m IN LISTS mods)
    add_dependencies(${m} brindle_${layer}_layer_check)
  endforeach()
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
    # Tests share one sprite and sound cache in the build tree, never the user's.
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRINDLE_TEST=1;BRINDLE_CACHE_DIR=${PROJECT_BINARY_DIR}/test-cache"
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
