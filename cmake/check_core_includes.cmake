# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source tree> -DFOLDERS=<folder;...> -P check_core_includes.cmake
# Fails when a source file of the core folders includes a Qt header (<QImage>, <QtGui/...>).

set(offenders)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp
       ${ROOT}/${folder}/*.cc ${ROOT}/${folder}/*.inc)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    foreach(line ${includes})
      file(RELATIVE_PATH name ${ROOT} ${source})
      string(STRIP "${line}" line)
      list(APPEND offenders "  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "The core is compiled for the browser too and must include no Qt header:\n"
                      "${report}")
endif()
