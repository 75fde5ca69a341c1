# The drawing viewer turns a drawing only when it is landscape. A landscape
# drawing has its title strip up the left edge (x 400), or down the right edge
# (x 3700) once ZUMEN.DAT has turned it by 180 degrees; it is turned a quarter
# so that its title reads left to right. Clockwise for the strip on the left:
# (x, y) -> (6500 - y, x) puts the title anchor (310, 6000) at (500, 310), top
# left; anticlockwise for the strip on the right: (x, y) -> (y, 4600 - x) puts
# the turned anchor (3790, 500) at (500, 810). The ground reaction drawings and
# the graphs stay as written, also under --upright.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/pzk2svg_support.cmake)
if(NOT PYTHON3)
  return()
endif()

# drawing | option | page (view box) | turn
set(cases
  "M_JZM1A0.PZK||0 0 4600 6500|"
  "M_JZM1A0.PZK|--upright|0 0 4600 6500|"
  "M_GRP000.PZK|--upright|0 0 4500 3100|"
  "M_DSU1A.PZK||0 0 6500 4600|translate(6500,0) rotate(90)"
  "M_DSU1A.PZK|--upright|0 0 6500 4600|translate(6500,0) rotate(90)"
  "M_DSU1A_turned.PZK||0 0 6500 4600|translate(0,4600) rotate(-90)"
  "M_DSU1A.PZK|--as-written|0 0 4600 6500|")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 drawing)
  list(GET fields 1 option)
  list(GET fields 2 page)
  list(GET fields 3 turn)
  math(EXPR n "${n} + 1")
  set(svg ${WORK_DIR}/${n}-${drawing}${option}.svg)
  run_viewer(0 ${fixtures}/${drawing} ${svg} ${option})
  expect_page(${svg} "${page}")
  # The page turn is the one group moved by a translate; texts only rotate.
  string(REGEX MATCH "<g transform=\"(translate\\([^\"]*)\">" _ "${svg_text}")
  if(NOT "${CMAKE_MATCH_1}" STREQUAL "${turn}")
    message(FATAL_ERROR "${drawing} ${option}: page turn '${CMAKE_MATCH_1}', not '${turn}'")
  endif()
endforeach()
