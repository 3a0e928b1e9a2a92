# Where `cmake --install` puts things, and the rules the modules share.
#   bin/brindle-game, lib/libbrindle_*.so (RUNPATH: $ORIGIN, and the runner's
#   path from bin/ to lib/), share/brindle/assets, include/brindle/{platform,framework},
#   lib/cmake/Brindle (the exported targets Brindle::platform, Brindle::framework, ...).
# Components: "runtime" (what the game needs to run) and "dev" (headers, link
# names, the CMake package, the starter generator).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(BRINDLE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/brindle)
set(BRINDLE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Brindle)
set(BRINDLE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/brindle)
# The layout is relative to the prefix, so these hold for `cmake --install --prefix` too.
file(RELATIVE_PATH BRINDLE_BIN_TO_LIB ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH BRINDLE_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})

# One module's library; the platform's and the framework's are exported for
# other games, the first game's are installed only for brindle-game.
function(brindle_install_module layer target id hdrs)
  if(layer STREQUAL "platform" OR layer STREQUAL "framework")
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${layer}_${id})
    install(TARGETS ${target} EXPORT BrindleTargets
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev)
    foreach(h IN LISTS hdrs)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${h})
      get_filename_component(dir ${rel} DIRECTORY)
      install(FILES ${h} DESTINATION ${BRINDLE_INSTALL_INCLUDEDIR}/${dir} COMPONENT dev)
    endforeach()
  else()
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_SKIP)
  endif()
endfunction()

function(brindle_install_layer layer)
  if(layer STREQUAL "platform" OR layer STREQUAL "framework")
    set_target_properties(brindle_${layer} PROPERTIES EXPORT_NAME ${layer})
    # Components register themselves from static initializers: a game's
    # program keeps every module it links, used or not.
    target_link_options(brindle_${layer} INTERFACE $<INSTALL_INTERFACE:LINKER:--no-as-needed>)
    install(TARGETS brindle_${layer} EXPORT BrindleTargets)
  endif()
endfunction()

# After every module: the exported targets and the package's config and version files.
function(brindle_install_package)
  install(EXPORT BrindleTargets NAMESPACE Brindle:: DESTINATION ${BRINDLE_INSTALL_CMAKEDIR} COMPONENT dev)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/BrindleConfig.cmake.in
    ${PROJECT_BINARY_DIR}/BrindleConfig.cmake INSTALL_DESTINATION ${BRINDLE_INSTALL_CMAKEDIR} PATH_VARS BRINDLE_INSTALL_DATADIR)
  # 0.x: a new minor version may break what the last one offered.
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/BrindleConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/BrindleConfig.cmake ${PROJECT_BINARY_DIR}/BrindleConfigVersion.cmake
    DESTINATION ${BRINDLE_INSTALL_CMAKEDIR} COMPONENT dev)
endfunction()
