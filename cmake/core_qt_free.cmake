# SPDX-License-Identifier: GPL-3.0-or-later
# The core (geometry/, graphics/, scene/ and the state both faces share) is also compiled for
# the browser, where there is no Qt. brelox_check_core_qt_free(folder...) fails the configuration when a
# core library links Qt, directly or through another library, and adds the target
# core_qt_free to every build, which fails when a core source includes a Qt header.

# Fails when the target, or a library target it links, links a Qt library.
function(_brelox_check_qt_links root target)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    if(NOT libraries)
      continue()
    endif()
    foreach(library ${libraries})
      if(library MATCHES "(^|[^A-Za-z0-9_])Qt[0-9]*(::|[A-Z])")
        message(FATAL_ERROR
                "${root} is core code and must link no Qt library, but ${target} links ${library}")
      endif()
      if(TARGET ${library})
        _brelox_check_qt_links(${root} ${library})
      endif()
    endforeach()
  endforeach()
endfunction()

function(brelox_check_core_qt_free)
  set(folders)
  set(libraries)
  foreach(folder ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder})
      continue()
    endif()
    list(APPEND folders ${folder})
    if(TARGET brelox_${folder})
      _brelox_check_qt_links(brelox_${folder} brelox_${folder})
      list(APPEND libraries brelox_${folder})
    endif()
  endforeach()
  add_custom_target(core_qt_free ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DFOLDERS=${folders}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_core_includes.cmake
    COMMENT "Checking that the core includes no Qt header"
    VERBATIM)
  # The check runs before the core compiles, so its message comes before any compiler error.
  foreach(library ${libraries})
    add_dependencies(${library} core_qt_free)
  endforeach()
endfunction()
