# Runs the real vostrelin-class binary on a small class recorded through the engine, with and
# without --global-fit:
# cmake -DTOOL=<vostrelin-class> -DWRITER=<recorded_class_writer> -DSCRATCH=<folder>
#       -P mark_global_fit_run.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${WRITER}" "${SCRATCH}/class" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "recorded_class_writer: status ${status}")
endif()

function(mark)
  execute_process(COMMAND "${TOOL}" mark --sessions class --out . ${ARGN}
                  WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE status ERROR_VARIABLE errors
                  OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vostrelin-class mark ${ARGN}: status ${status}\n${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
  file(STRINGS "${SCRATCH}/marks.csv" lines ENCODING UTF-8)
  set(lines "${lines}" PARENT_SCOPE)
  file(READ "${SCRATCH}/marks.html" html)
  set(html "${html}" PARENT_SCOPE)
endfunction()

# kJ/mol with three decimals as whole thousandths, for integer arithmetic.
function(thousandths value out)
  string(REPLACE "." "" whole "${value}")
  math(EXPR whole "${whole}")
  set(${out} ${whole} PARENT_SCOPE)
endfunction()

# Off by default: the marks as they always were, no global columns, no time.
mark()
list(GET lines 0 header)
if(header MATCHES "global" OR html MATCHES "Global" OR errors MATCHES "global fits")
  message(FATAL_ERROR "global fits without --global-fit:\n${header}\n${errors}")
endif()

mark(--global-fit)
if(NOT errors MATCHES "global fits: [0-9]+\\.[0-9] s")
  message(FATAL_ERROR "no time of the global fits on standard error: ${errors}")
endif()
list(GET lines 0 header)
if(NOT header MATCHES ",true_activation_energy_kj_mol,points,possible_points,percent,grade,feedback,flags,global_activation_energy_kj_mol,global_sigma_kj_mol,global_interval_low_kj_mol,global_interval_high_kj_mol,global_deviance,global_expected_deviance,global_remarks$")
  message(FATAL_ERROR "no global columns at the end: ${header}")
endif()
if(NOT html MATCHES "Global E<sub>a</sub>" OR NOT html MATCHES "Global fit of the decays \\(pile-up in the model\\)")
  message(FATAL_ERROR "no global fit in marks.html")
endif()

# Each student's row: the global Ea within 5 % of the true one, inside its interval (these
# prompts, counted through the decay's own windows, carry their pile-up into the fit: the
# interval need not hold the true Ea), its deviance beside its expectation and its remarks (the
# deviances of each decay, quoted); the measurement rows end in seven empty cells.
set(students 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[A-Z]+,[A-Z]+,[0-9]+,.*,,,,,,,$")
    continue()
  endif()
  # The rubric's points and feedback stand between the true Ea and the global columns.
  if(NOT line MATCHES "^([A-Z]+),[A-Z]+,,,,,,,,,[0-9.]+,([0-9.]+),.*,([0-9.]+),([0-9.]+),([0-9.]+),([0-9.]+),[0-9.]+,[0-9.]+,\"All decays: deviance [^\"]*\"$")
    if(line STREQUAL header)
      continue()
    endif()
    message(FATAL_ERROR "a row without its global fit: ${line}")
  endif()
  set(student ${CMAKE_MATCH_1})
  thousandths(${CMAKE_MATCH_2} truth)
  thousandths(${CMAKE_MATCH_3} global)
  thousandths(${CMAKE_MATCH_4} sigma)
  thousandths(${CMAKE_MATCH_5} low)
  thousandths(${CMAKE_MATCH_6} high)
  math(EXPR off "${global} - ${truth}")
  if(off LESS 0)
    math(EXPR off "-${off}")
  endif()
  math(EXPR allowed "${truth} / 20")
  if(off GREATER allowed OR NOT sigma GREATER 0 OR NOT low LESS global OR NOT global LESS high)
    message(FATAL_ERROR "${student}: global Ea ${CMAKE_MATCH_3} +- ${CMAKE_MATCH_4} "
                        "(${CMAKE_MATCH_5} to ${CMAKE_MATCH_6}), true ${CMAKE_MATCH_2}")
  endif()
  math(EXPR students "${students} + 1")
endforeach()
if(NOT students EQUAL 2)
  message(FATAL_ERROR "${students} students with a global fit, not 2")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
