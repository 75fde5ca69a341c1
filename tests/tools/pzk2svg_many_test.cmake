# The drawing viewer draws many drawings in one call: every .PZK of a folder
# (the extension in any case, nothing else) or every drawing named, each beside
# its drawing under its own name, each turned by its own kind (a landscape
# drawing's page 6500 wide, the ground reaction drawing's 4600, the graph's
# 4500). A broken drawing among them is named and the others are still drawn
# (exit code 1); a folder without drawings is an error (exit code 2).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/pzk2svg_support.cmake)
if(NOT PYTHON3)
  return()
endif()

# A run's folder: three kinds of drawing, one of them under a lower-case
# name, and a file that is no drawing.
set(run ${WORK_DIR}/run)
file(MAKE_DIRECTORY ${run})
file(COPY ${fixtures}/M_JZM1A0.PZK ${fixtures}/M_DSU1A.PZK ${fixtures}/M_GRP000.PZK DESTINATION ${run})
file(COPY_FILE ${fixtures}/M_DSU1A.PZK ${run}/m_dsu1b.pzk)
file(WRITE ${run}/VOK00SKJ.PDT "not a drawing\n")
run_viewer(0 ${run})
if(NOT out MATCHES "4 of 4 drawings written as SVG")
  message(FATAL_ERROR "folder: the count of drawings is not said: ${out}")
endif()
# drawing | page of its SVG
foreach(case "M_JZM1A0|0 0 4600 6500" "M_DSU1A|0 0 6500 4600" "M_GRP000|0 0 4500 3100" "m_dsu1b|0 0 6500 4600")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 page)
  expect_page(${run}/${name}.svg "${page}")
endforeach()
file(GLOB written ${run}/*.svg)
list(LENGTH written n)
if(NOT n EQUAL 4 OR EXISTS ${run}/VOK00SKJ.svg)
  message(FATAL_ERROR "folder: ${n} SVG files, not one for each of the 4 drawings alone")
endif()

# Drawings named one by one, from two folders, each drawn beside its own.
set(named ${WORK_DIR}/named)
file(MAKE_DIRECTORY ${named}/a ${named}/b)
file(COPY ${fixtures}/M_DSU1A_turned.PZK DESTINATION ${named}/a)
file(COPY ${fixtures}/M_JZM1A0.PZK DESTINATION ${named}/b)
run_viewer(0 ${named}/a/M_DSU1A_turned.PZK ${named}/b/M_JZM1A0.PZK --svg)
expect_page(${named}/a/M_DSU1A_turned.svg "0 0 6500 4600")
expect_page(${named}/b/M_JZM1A0.svg "0 0 4600 6500")

# A broken drawing (its last text command has no text) is named, and the
# good one beside it is still drawn.
set(broken ${WORK_DIR}/broken)
file(MAKE_DIRECTORY ${broken})
file(COPY ${fixtures}/M_GRP000.PZK DESTINATION ${broken})
file(WRITE ${broken}/M_BAD.PZK "M_BAD.PZK\n46  65\nK  500  500   80   80    0 2\n")
run_viewer(1 ${broken})
if(NOT err MATCHES "M_BAD.PZK: line 3: text command without text")
  message(FATAL_ERROR "broken drawing: not named with its problem: ${err}")
endif()
expect_page(${broken}/M_GRP000.svg "0 0 4500 3100")

# A folder without drawings, and a name that is neither file nor folder.
file(MAKE_DIRECTORY ${WORK_DIR}/empty)
run_viewer(2 ${WORK_DIR}/empty)
if(NOT err MATCHES "no drawing")
  message(FATAL_ERROR "empty folder: ${err}")
endif()
run_viewer(2 ${WORK_DIR}/missing)

# PNG for the whole folder, where the converter is installed.
find_program(RSVG rsvg-convert)
if(RSVG)
  run_viewer(0 ${run} --png)
  foreach(name M_JZM1A0 M_DSU1A M_GRP000 m_dsu1b)
    file(READ ${run}/${name}.png magic LIMIT 8 HEX)
    if(NOT magic STREQUAL "89504e470d0a1a0a")
      message(FATAL_ERROR "${name}.png is no PNG")
    endif()
  endforeach()
endif()
