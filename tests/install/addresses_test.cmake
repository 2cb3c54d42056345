# Which configured addresses the program shows: cmake -P addresses_test.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/../../desktop/addresses.cmake)
set(cases
  "https://velu-mtk.example.org/|"
  "velu-mtk@example.org|"
  "mailto:trainer@EXAMPLE.COM|"
  "http://example.net|"
  "https://club.test/velu|"
  "https://velu.example./|"
  "trainer@localhost|"
  "https://localhost:8080/|"
  "https://www.funkclub.de/velu-mtk/|https://www.funkclub.de/velu-mtk/"
  "velu@funkclub.de|velu@funkclub.de"
  "https://example.org.funkclub.de/|https://example.org.funkclub.de/"
  "https://funkclub.de/example.org|https://funkclub.de/example.org"
  "  https://funkclub.de/ |https://funkclub.de/"
  "https://user@example.com:443/|"
  "|")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(LENGTH parts n)
  list(GET parts 0 given)
  set(expected "")
  if(n GREATER 1)
    list(GET parts 1 expected)
  endif()
  velu_shown_address(shown "${given}")
  if(NOT shown STREQUAL expected)
    message(SEND_ERROR "\"${given}\" is shown as \"${shown}\", expected \"${expected}\"")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "addresses_test failed")
endif()
