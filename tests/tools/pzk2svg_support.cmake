# What the tests of the drawing viewer share: python3 (PYTHON3 is empty where
# it is missing, and the test then says so and returns), a fresh WORK_DIR, the
# fixtures, a run of the viewer and the page of the SVG it wrote.
find_program(PYTHON3 python3)
if(NOT PYTHON3)
  message("python3 not found: the drawing viewer is not tested")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(fixtures ${SOURCE_DIR}/tests/fixtures/tools)
set(viewer ${SOURCE_DIR}/tools/pzk2svg.py)

# Runs the viewer with the arguments given, expecting the exit code; leaves
# its standard output and error in out and err.
function(run_viewer expected_rc)
  execute_process(COMMAND ${PYTHON3} ${viewer} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "pzk2svg.py ${ARGN}: exit code ${rc}, not ${expected_rc}\n${stdout}${stderr}")
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

# The SVG has the page given (its view box); its text is left in svg_text.
function(expect_page svg page)
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "${svg} was not written")
  endif()
  file(READ ${svg} text)
  string(FIND "${text}" "viewBox=\"${page}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "${svg}: not the page ${page}")
  endif()
  set(svg_text "${text}" PARENT_SCOPE)
endfunction()
