# Runs the built engines on every bundled example, each in its own folder under
# OUT_DIR, with each engine's messages and progress in a log file; then counts
# what the run wrote, by kind, and prints on standard output the summary of
# each example (the verdicts of the wall's checks from the reports, or the
# adopted wedge), with a last word per example at the end.
include(${CMAKE_CURRENT_LIST_DIR}/verdicts.cmake)
file(REMOVE_RECURSE ${OUT_DIR})
file(GLOB examples LIST_DIRECTORIES true ${SRC_DIR}/examples/*)
set(engines wallcalc quayplot blockplot inputlist wedgecalc)
set(logs ${OUT_DIR}/logs)
set(recap)
say("Each example runs in ${OUT_DIR}/<example>/; the messages and progress
lines of each engine go to ${logs}/<example>-<engine>.log.")

foreach(example IN LISTS examples)
  if(NOT IS_DIRECTORY ${example})
    continue()
  endif()
  get_filename_component(name ${example} NAME)
  set(work ${OUT_DIR}/${name})
  file(MAKE_DIRECTORY ${work} ${logs})
  file(GLOB inputs RELATIVE ${example} ${example}/*)
  foreach(input IN LISTS inputs)
    file(COPY ${example}/${input} DESTINATION ${work})
  endforeach()
  say("${name}")
  show_said()
  set(codes)
  set(wall_status none)
  foreach(engine IN LISTS engines)
    if(NOT EXISTS ${BIN_DIR}/${engine})
      continue()
    endif()
    # wedgecalc needs its own input; the others need the condition file.
    if(engine STREQUAL "wedgecalc")
      if(NOT EXISTS ${work}/KUSABI.DAT)
        continue()
      endif()
    elseif(NOT EXISTS ${work}/vokjkn.cal)
      continue()
    endif()
    set(log ${logs}/${name}-${engine}.log)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MSGBOX_ANSWERS= ${BIN_DIR}/${engine}
                    WORKING_DIRECTORY ${work} RESULT_VARIABLE rc INPUT_FILE /dev/null
                    OUTPUT_FILE ${log} ERROR_FILE ${log})
    list(APPEND codes "${engine} ${rc}")
    # The engines after wallcalc write mode.flg of their own: the summary
    # takes wallcalc's status as wallcalc left it.
    if(engine STREQUAL "wallcalc")
      read_status(${work} wall_status)
    endif()
  endforeach()
  string(REPLACE ";" ", " codes "${codes}")
  say("  exit codes: ${codes}")
  file(GLOB written RELATIVE ${work} ${work}/*)
  list(REMOVE_ITEM written ${inputs})
  set(reports 0)
  set(drawings 0)
  set(csv 0)
  set(other 0)
  foreach(f IN LISTS written)
    string(TOUPPER "${f}" up)
    if(up MATCHES "\\.(PDT|PFM|ANS)$")
      math(EXPR reports "${reports} + 1")
    elseif(up MATCHES "\\.PZK$")
      math(EXPR drawings "${drawings} + 1")
    elseif(up MATCHES "\\.CSV$" AND NOT up MATCHES "_TR[HV]\\.CSV$")
      math(EXPR csv "${csv} + 1")
    else()
      math(EXPR other "${other} + 1")
    endif()
  endforeach()
  say("  wrote ${reports} reports (.PDT, .PFM, .ANS), ${drawings} drawings (.PZK), ${csv} CSV results, ${other} hand-over and status files")
  print_summary(${work} ${name} result ${wall_status})
  string(LENGTH "${name}" n)
  while(n LESS 28)
    string(APPEND name " ")
    math(EXPR n "${n} + 1")
  endwhile()
  list(APPEND recap "  ${name}${result}")
endforeach()

say("")
say("Verdicts of the examples:")
foreach(line IN LISTS recap)
  say("${line}")
endforeach()
say("Each OUT above names its report, line and field; the reports are Shift-JIS
(CP932) with CR LF line ends: iconv -f CP932 -t UTF-8 FILE | tr -d '\\r' | cat -n
The same summary for a folder of your own run:
  cmake -DRUN_DIR=<folder> -P ${CMAKE_CURRENT_LIST_DIR}/verdicts.cmake
Every drawing of a folder as PNG beside it:
  python3 ${CMAKE_CURRENT_LIST_DIR}/pzk2svg.py <folder> --png")
show_said()
