cmake_minimum_required(VERSION 3.22)
# Runs the layers' check over a small tree that crosses the fence in every way it can be crossed
# and beside each crossing does what is allowed; every crossing must be named, and nothing else.
set(expected
  "src/core/crossing.cpp (velu_core) includes <QString>, a Qt header: the core is plain C++"
  "src/core/crossing.cpp (velu_core) includes ui/window.h through core/neutral.h, a header of velu_ui: the core sees only the core"
  "src/core/crossing.cpp (velu_core) includes <QWidget> through core/neutral.h, a Qt header: the core is plain C++"
  "src/ui/window.cpp (velu_ui) includes plat/device.h, a header of velu_platform: the windows use the interface it implements"
  "src/ui/beep.cpp (velu_ui) includes <SDL.h>, an SDL header: only the platform layer talks to SDL"
  "src/plat/device.cpp (velu_platform) includes ui/window.h, a header of velu_ui: the platform layer knows no window")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DVELU_SRC=${FIXTURE}/src -DVELU_MANIFEST=${FIXTURE}/manifest.txt
          -P ${CHECK}
  RESULT_VARIABLE result ERROR_VARIABLE out OUTPUT_VARIABLE out2)
string(APPEND out "${out2}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree that crosses the fence:\n${out}")
endif()
string(REGEX MATCHALL "src/[^\n]+" found "${out}")
foreach(line IN LISTS expected)
  if(NOT line IN_LIST found)
    message(FATAL_ERROR "Not named: ${line}\nThe check said:\n${out}")
  endif()
endforeach()
foreach(line IN LISTS found)
  if(NOT line IN_LIST expected)
    message(FATAL_ERROR "Named, but allowed: ${line}")
  endif()
endforeach()
