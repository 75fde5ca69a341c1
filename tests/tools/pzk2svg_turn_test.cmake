# The drawing viewer turns a drawing only when it is landscape. A landscape
# drawing has its title strip up the left edge (x 400), or down the right edge
# (x 3700) once ZUMEN.DAT has turned it by 180 degrees; it is turned a quarter
# so that its title reads left to right. Clockwise for the strip on the left:
# (x, y) -> (6500 - y, x) puts the title anchor (310, 6000) at (500, 310), top
# left; anticlockwise for the strip on the right: (x, y) -> (y, 4600 - x) puts
# the turned anchor (3790, 500) at (500, 810). The ground reaction drawings and
# the graphs stay as written, also under --upright.
cmake_minimum_required(VERSION 3.25)
find_program(PYTHON3 python3)
if(NOT PYTHON3)
  message("python3 not found: the drawing viewer is not tested")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(fixtures ${SOURCE_DIR}/tests/fixtures/tools)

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
  set(svg ${WORK_DIR}/${n}.svg)
  execute_process(COMMAND ${PYTHON3} ${SOURCE_DIR}/tools/pzk2svg.py ${fixtures}/${drawing} ${svg} ${option}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${drawing} ${option}: exit code ${rc}\n${err}")
  endif()
  file(READ ${svg} text)
  string(FIND "${text}" "viewBox=\"${page}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "${drawing} ${option}: not the page ${page}")
  endif()
  # The page turn is the one group moved by a translate; texts only rotate.
  string(REGEX MATCH "<g transform=\"(translate\\([^\"]*)\">" _ "${text}")
  if(NOT "${CMAKE_MATCH_1}" STREQUAL "${turn}")
    message(FATAL_ERROR "${drawing} ${option}: page turn '${CMAKE_MATCH_1}', not '${turn}'")
  endif()
endforeach()
