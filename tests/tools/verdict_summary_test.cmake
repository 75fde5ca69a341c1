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
#   section A's capacity, 2 toe-pressure and 2 bearing verdicts a case; 16 x 6
#   = 96 in all.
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
#
# The governing value of each check of case 1 (L.W.L. seismic), the worst
# over its planes and variants, with the forces of its stability report
# (V, H, Mv, Mh at plane c -6.0 without and with the surcharge on the wall;
# the factors are truncated to three decimals, never shown larger than they
# are):
# - sliding mu V / H: at c 0.6 x 891.573 / 523.975 = 1.0209 -> 1.020, with
#   the surcharge 0.6 x 916.573 / 527.725 = 1.0421; at b 0.5 x 599.317 /
#   247.674 = 1.2099, at a 0.5 x 400.950 / 83.517 = 2.4004: 1.020 at c
#   against the seismic 1.00;
# - overturning Mv / Mh: at c 2851.226 / 1915.454 = 1.4885 -> 1.488, with the
#   surcharge 2926.226 / 1948.454 = 1.5018, at b 1396.229 / 588.712 = 2.37:
#   1.488 at c against 1.10;
# - toe pressure: the larger P1, 572.680 with the surcharge, against 600;
# - bearing: reaction over qa, 566.079 / 558.600 = 1.0134 without the
#   surcharge against 572.680 / 567.644 = 1.0089 with it: 566.079 > 558.600;
#   in case 3, 548.662 / 536.788 = 1.0221 against 554.195 / 547.428 = 1.0124.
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
# The summary goes to standard output; nothing is said on standard error.
execute_process(COMMAND ${CMAKE_COMMAND} -DRUN_DIR=${run} -P ${SOURCE_DIR}/tools/verdicts.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the summary wrote to standard error: ${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the summary ended with ${rc}")
endif()
string(REGEX REPLACE " +" " " out "${out}")

set(expected
  "case 0 L.W.L. ordinary\n"
  "sliding 6 OK factor"
  "case 1 L.W.L. seismic\n"
  "sliding 6 OK factor 1.020 >= required 1.00 (check plane -6.000 m)\n"
  "overturning 6 OK factor 1.488 >= required 1.10 (check plane -6.000 m)\n"
  "toe pressure 2 OK P1 572.680 <= allowable 600.000 (with the surcharge on the wall)\n"
  "bearing 0 OK 2 OUT reaction 566.079 > qa 558.600 (ground section A, without the surcharge on the wall)\n"
  "case 2 H.W.L. ordinary\n"
  "case 3 H.W.L. seismic\n"
  "bearing 0 OK 2 OUT reaction 548.662 > qa 536.788 (ground section A, without the surcharge on the wall)\n"
  "case 4 wave-receding H.W.L\n"
  "case 5 wave-receding L.W.L\n"
  "cellular-wave: 4 of 96 checks OUT: bearing in cases 1, 3\n")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the summary lacks the line: ${line}")
  endif()
endforeach()
# The counts of the other cases: every check OK.
string(REGEX MATCHALL "\n (sliding|overturning|toe pressure|bearing) [0-9]+ OK [^\n]*" rows "${out}")
list(LENGTH rows n)
if(NOT n EQUAL 24)
  message(FATAL_ERROR "the summary has ${n} check rows, not 4 for each of the 6 cases")
endif()
set(outs 0)
foreach(row IN LISTS rows)
  if(row MATCHES " OUT ")
    math(EXPR outs "${outs} + 1")
  elseif(row MATCHES "^\n sliding" AND NOT row MATCHES "^\n sliding 6 OK ")
    message(FATAL_ERROR "a sliding row not of 6 OK: ${row}")
  endif()
endforeach()
if(NOT outs EQUAL 2)
  message(FATAL_ERROR "${outs} rows with an OUT, not the 2 bearing rows of cases 1 and 3")
endif()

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
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(REGEX REPLACE " +" " " out "${out}")
foreach(line "not counted, written by an earlier run: VOK15ANT.PDT\n"
             "case 1 L.W.L. seismic\n toe pressure 2 OK P1 572.680"
             "cellular-wave: 4 of 84 checks OUT: bearing in cases 1, 3\n")
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "with an earlier run's report the summary lacks the line: ${line}\n${out}")
  endif()
endforeach()

# A wallcalc that stops on an error leaves mode.flg -1, and quayplot, run next
# on the user's path, writes its own mode.flg 0 over it: the summary tells the
# stop from wallcalc's own files. Two stops in a copy of the finished run: one
# before the first case (the data path names a missing folder), which leaves
# every report of the finished run in place, and one in the first case's
# bearing check (a required safety factor of 0 for sandy ground, line 24 of
# the condition file), after the new run's input-conditions report. Each entry:
# the file, its line as it stands, the line that makes wallcalc stop (file(READ)
# drops the CR of each line end; a line end of LF alone reads the same).
set(stopped ${WORK_DIR}/wall-stopped)
foreach(stop "DT_PATH#CELLULAR1#missing/CELLULAR1" "vokjkn.cal#\n2.5,1.5\n#\n0.0,0.0\n")
  string(REPLACE "#" ";" stop "${stop}")
  list(GET stop 0 file)
  list(GET stop 1 before)
  list(GET stop 2 after)
  file(REMOVE_RECURSE ${stopped})
  file(COPY ${run}/ DESTINATION ${stopped})
  file(READ ${stopped}/${file} text)
  string(REPLACE "${before}" "${after}" edited "${text}")
  if(edited STREQUAL text)
    message(FATAL_ERROR "${file} holds no line '${before}'")
  endif()
  file(WRITE ${stopped}/${file} "${edited}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env MSGBOX_ANSWERS= ${WALLCALC}
                  WORKING_DIRECTORY ${stopped} RESULT_VARIABLE rc INPUT_FILE /dev/null
                  OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "\\[error\\]")
    message(FATAL_ERROR "wallcalc with '${after}' in ${file} ended with ${rc}, not on an error: ${err}")
  endif()
  execute_process(COMMAND ${QUAYPLOT} WORKING_DIRECTORY ${stopped} RESULT_VARIABLE rc INPUT_FILE /dev/null
                  OUTPUT_QUIET ERROR_QUIET)
  file(STRINGS ${stopped}/mode.flg status)
  if(NOT rc EQUAL 0 OR NOT status STREQUAL "0")
    message(FATAL_ERROR "quayplot with '${after}' in ${file} ended with ${rc} and mode.flg ${status}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DRUN_DIR=${stopped} -P ${SOURCE_DIR}/tools/verdicts.cmake
                  OUTPUT_VARIABLE out)
  string(REGEX REPLACE " +" " " out "${out}")
  if(NOT out MATCHES "wall-stopped: stopped, not summed up: no result summary VOKTZKEK\\.PDT: wallcalc did not run"
     OR out MATCHES "checks (OK|OUT)")
    message(FATAL_ERROR "wallcalc stopped by '${after}' in ${file}, then quayplot ran; the summary:\n${out}")
  endif()
endforeach()

# Reports written here by hand, for the checks no example has: the
# eccentricity of the road and river standard (its |e|, field 16, stands after
# the verdict), cohesive and SCP-improved ground sections. The governing value
# is the worst by its ratio to the limit, not the largest value: |e| 0.500
# against 1.000 at plane a (0.50) governs over 0.900 against 2.000 at plane
# b (0.45); reaction 350.000 against qa 400.000 in section B (0.875) over
# 200.000 against 250.000 in section A (0.80). The stamp of every report is
# that of the input-conditions report, and so is that of the tabular result
# summary VOKTZKEK.PDT, which a run writes at its end.
set(hand ${WORK_DIR}/by-hand)
file(MAKE_DIRECTORY ${hand})
set(head "title\r\n  26  12  18   6  46  43        HAND\r\n")
file(WRITE ${hand}/VOK00SKJ.PDT "${head}$E\r\n")
set(ant "${head}")
foreach(plane "a;+1.000;0.500;1.000" "b;-5.000;0.900;2.000")
  list(GET plane 0 letter)
  list(GET plane 1 level)
  list(GET plane 2 e)
  list(GET plane 3 limit)
  string(APPEND ant "$0  3\r\n02    ${letter} <  ${level}m >\r\n$0  VOK_AN03.PFM\r\n03    2.000\r\n04  1.20\r\n"
                    "05  OK \r\n$0  VOK_AN05.PFM\r\n12   ${limit}\r\n13    6\r\n14  OK \r\n16   ${e}\r\n")
endforeach()
file(WRITE ${hand}/VOK05ANT.PDT "${ant}$E\r\n")
file(WRITE ${hand}/VOK070HSJ.PDT "${head}$0  VOK_HSJ4.PFM\r\n00   300.000\r\n01   500.000\r\n03  OK\r\n"
                                 "$M3 A\r\n$0  VOK_JBS6.PFM\r\n00  200.000\r\n01   250.000\r\n03  OK\r\n"
                                 "$1                  M_JZM0A0.PZK\r\n$M3 B\r\n$0  VOK_SCP4.PFM\r\n04   400.000\r\n"
                                 "05  350.000\r\n07  OK\r\n$1                  M_JZM0B0.PZK\r\n$E\r\n")
# The status decides whether the run is summed up: 0 only, and only with the
# run's own tabular result summary ("earlier": mode.flg 0 beside a summary
# whose run stamp, one second before the reports', is an earlier run's, as a
# wallcalc that stopped midway leaves it where it did not remove the summary).
foreach(status "0" "-1" "none" "earlier")
  file(REMOVE ${hand}/mode.flg)
  file(WRITE ${hand}/VOKTZKEK.PDT "${head}$E\r\n")
  if(status STREQUAL "earlier")
    file(WRITE ${hand}/mode.flg "0\r\n")
    string(REPLACE " 43 " " 42 " earlier "${head}")
    file(WRITE ${hand}/VOKTZKEK.PDT "${earlier}$E\r\n")
  elseif(NOT status STREQUAL "none")
    file(WRITE ${hand}/mode.flg "${status}\r\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DRUN_DIR=${hand} -P ${SOURCE_DIR}/tools/verdicts.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  string(REGEX REPLACE " +" " " out "${out}")
  if(status STREQUAL "0")
    set(lines "case 0 L.W.L. ordinary\n sliding 2 OK factor 2.000 >= required 1.20 (check plane +1.000 m)\n"
              " eccentricity 2 OK |e| 0.500 <= limit 1.000 (check plane +1.000 m)\n"
              " toe pressure 1 OK P1 300.000 <= allowable 500.000\n"
              " bearing 2 OK reaction 350.000 <= qa 400.000 (ground section B)\n"
              "by-hand: all 7 checks OK\n")
  elseif(status STREQUAL "-1")
    set(lines "by-hand: stopped, not summed up: mode.flg holds -1: wallcalc, or an engine run after it, ended on an error")
  elseif(status STREQUAL "none")
    set(lines "by-hand: stopped, not summed up: no mode.flg: wallcalc, or an engine run after it, ended without a status")
  else()
    set(lines "by-hand: stopped, not summed up: the result summary VOKTZKEK.PDT is an earlier run's")
  endif()
  foreach(line IN LISTS lines)
    string(FIND "${out}" "${line}" at)
    if(at LESS 0)
      message(FATAL_ERROR "with status ${status} the summary of the reports by hand lacks: ${line}\n${out}")
    endif()
  endforeach()
  if(NOT status STREQUAL "0" AND out MATCHES "checks OK")
    message(FATAL_ERROR "a run of status ${status} summed up as checks OK:\n${out}")
  endif()
endforeach()
