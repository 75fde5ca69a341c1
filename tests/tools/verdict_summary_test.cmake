# The verdict summary on the reports wallcalc writes for examples/cellular-wave.
#
# What the reports must hold, from the example's conditions:
# - six cases: L.W.L. and H.W.L., ordinary and seismic (0 to 3), and the
#   wave-receding study at its two tide levels H.W.L and L.W.L (4 and 5);
# - three check planes (a +0.5, b -2.5, c -6.0), each checked without and with
#   the surcharge on the wall: 6 sliding and 6 overturning verdicts a case
#   (port standard: overturning, not eccentricity);
# - one ground section (A, sandy) and the bearing check without and with the
#   surcharge on the wall: two reports a case, each with the toe pressure and
#   section A's capacity, 4 bearing verdicts a case; 16 x 6 = 96 in all.
# Where the bearing of section A fails: the section lies at the wall bottom
# (DS 0), so its capacity is the Ngamma term alone over the reaction width b,
# qa = 0.5 x 10 x b x 53.2 / F = 266 b / F, against the triangular reaction
# P1 = 2V / (3x), b = 3x (e > B/6 = 1.167 in every case).
# - L.W.L. seismic (F 1.5): x = (2851.226 - 1915.454) / 891.573 = 1.050,
#   P1 = 2 x 891.573 / 3.150 = 566.079, qa = 266 x 3.150 / 1.5 = 558.600: OUT;
#   with the surcharge on the wall x = (2926.226 - 1948.454) / 916.573 = 1.067,
#   P1 = 2 x 916.573 / 3.201 = 572.680 > qa = 266 x 3.201 / 1.5 = 567.644: OUT.
# - H.W.L. seismic: x = (2645.822 - 1807.953) / 830.399 = 1.009,
#   P1 = 2 x 830.399 / 3.027 = 548.662 > 266 x 3.027 / 1.5 = 536.788: OUT;
#   with it x = (2720.822 - 1840.953) / 855.399 = 1.029,
#   P1 = 2 x 855.399 / 3.087 = 554.195 > 266 x 3.087 / 1.5 = 547.428: OUT.
# - The ordinary and wave-receding cases (F 2.5) have x from 1.926 to 2.094,
#   so qa >= 266 x 5.778 / 2.5 = 614.779, while P1 <= 2 x 964.537 / 6.261 =
#   308.110: OK. The toe pressures (at most 308.110 against 500 ordinary,
#   572.680 against 600 seismic) are OK.
# So 4 of 96 checks are OUT, all bearing, in cases 1 and 3, each in field 17
# (the sandy ground's verdict) of its report.
cmake_minimum_required(VERSION 3.25)
set(run ${WORK_DIR}/cellular-wave)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${SOURCE_DIR}/examples/cellular-wave DESTINATION ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env MSGBOX_ANSWERS= ${WALLCALC}
                WORKING_DIRECTORY ${run} RESULT_VARIABLE rc INPUT_FILE /dev/null
                OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wallcalc ended with ${rc} in ${run}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DRUN_DIR=${run} -P ${SOURCE_DIR}/tools/verdicts.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the summary ended with ${rc}")
endif()
string(REGEX REPLACE " +" " " out "${out}")

set(expected
  "case 0 L.W.L. ordinary sliding 6 OK overturning 6 OK bearing 4 OK\n"
  "case 1 L.W.L. seismic sliding 6 OK overturning 6 OK bearing 2 OK 2 OUT\n"
  "case 2 H.W.L. ordinary sliding 6 OK overturning 6 OK bearing 4 OK\n"
  "case 3 H.W.L. seismic sliding 6 OK overturning 6 OK bearing 2 OK 2 OUT\n"
  "case 4 wave-receding H.W.L sliding 6 OK overturning 6 OK bearing 4 OK\n"
  "case 5 wave-receding L.W.L sliding 6 OK overturning 6 OK bearing 4 OK\n"
  "cellular-wave: 4 of 96 checks OUT: bearing in cases 1, 3\n")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the summary lacks the line: ${line}")
  endif()
endforeach()

# Every OUT names a report and line that hold the OUT verdict of section A's
# sandy ground.
string(REGEX MATCHALL "OUT (VOK[0-9]+HSJ\\.PDT) line ([0-9]+)[^\n]*" places "${out}")
set(reports)
foreach(place IN LISTS places)
  string(REGEX MATCH "OUT (VOK[0-9]+HSJ\\.PDT) line ([0-9]+)" _ "${place}")
  set(report ${CMAKE_MATCH_1})
  set(line_no ${CMAKE_MATCH_2})
  list(APPEND reports ${report})
  if(NOT place MATCHES "ground section A, .*sandy ground \\(field 17 of VOK_JBS3\\.PFM\\)")
    message(FATAL_ERROR "not the sandy ground of section A: ${place}")
  endif()
  file(READ ${run}/${report} text)
  foreach(i RANGE 2 ${line_no})
    string(FIND "${text}" "\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" ${end} -1 text)
  endforeach()
  string(FIND "${text}" "\n" end)
  string(SUBSTRING "${text}" 0 ${end} named)
  string(REGEX REPLACE "\r$" "" named "${named}")
  if(NOT named STREQUAL "17  OUT")
    message(FATAL_ERROR "${report} line ${line_no} reads '${named}', not the verdict 17  OUT")
  endif()
endforeach()
if(NOT reports STREQUAL "VOK170HSJ.PDT;VOK180HSJ.PDT;VOK370HSJ.PDT;VOK380HSJ.PDT")
  message(FATAL_ERROR "the OUTs are named in ${reports}")
endif()

# A report left by an earlier run (a case switched off since keeps its old
# reports) is not counted: given another run stamp, case 1's stability report
# drops out, its 12 verdicts with it (96 - 12 = 84), and the summary says so.
file(READ ${run}/VOK15ANT.PDT text)
string(FIND "${text}" "\n" end_of_title)
math(EXPR stamp_at "${end_of_title} + 1")
string(SUBSTRING "${text}" 0 ${stamp_at} title)
string(SUBSTRING "${text}" ${stamp_at} -1 rest)
string(SUBSTRING "${rest}" 4 -1 rest)
file(WRITE ${run}/VOK15ANT.PDT "${title}  99${rest}")
execute_process(COMMAND ${CMAKE_COMMAND} -DRUN_DIR=${run} -P ${SOURCE_DIR}/tools/verdicts.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX REPLACE " +" " " out "${out}")
foreach(line "not counted, written by an earlier run: VOK15ANT.PDT\n"
             "case 1 L.W.L. seismic bearing 2 OK 2 OUT\n"
             "cellular-wave: 4 of 84 checks OUT: bearing in cases 1, 3\n")
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "with an earlier run's report the summary lacks the line: ${line}\n${out}")
  endif()
endforeach()
