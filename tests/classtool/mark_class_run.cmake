# Runs the real vostrelin-class binary to mark a small class in a scratch folder:
# cmake -DTOOL=<vostrelin-class> -DSCRATCH=<folder> -P mark_class_run.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(WRITE "${SCRATCH}/roster.csv" "reference,password,name\r\nABC,pw1,Ann\r\nDEF,pw2,Bo\r\n")

function(run_tool expected_status)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${SCRATCH}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "vostrelin-class ${ARGN}: status ${status}, not ${expected_status}\n${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The marks beside the class key (here: beside the roster, in the working folder), each readable
# by its owner only, and nothing new among the sessions.
function(expect_marks_in folder)
  foreach(made marks.csv marks.html)
    execute_process(COMMAND stat -c %a "${SCRATCH}/${folder}/${made}"
                    OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT mode STREQUAL "600")
      message(FATAL_ERROR "${folder}/${made}: mode '${mode}', not 600")
    endif()
    file(REMOVE "${SCRATCH}/${folder}/${made}")
  endforeach()
endfunction()

run_tool(0 create roster.csv --sessions class)
run_tool(0 mark --sessions class)
expect_marks_in(.)
if(EXISTS "${SCRATCH}/class/marks.csv" OR errors MATCHES "Warning")
  message(FATAL_ERROR "marks among the sessions, or a warning: ${errors}")
endif()

# --out into the sessions folder, however the path is spelt: written there, with a warning.
run_tool(0 mark --sessions class --out ./class/../class)
expect_marks_in(class)
if(NOT errors MATCHES "Warning: the marks go into the sessions folder class, where students can read them")
  message(FATAL_ERROR "no warning for marks in the sessions folder: ${errors}")
endif()

# A class made before the key moved out: marked beside its key in the sessions folder, with the
# warning that the key (and so the marks) lie where students read them.
file(RENAME "${SCRATCH}/class-key.csv" "${SCRATCH}/class/class-key.csv")
run_tool(0 mark --sessions class)
expect_marks_in(class)
if(NOT errors MATCHES "Warning: the class key class/class-key.csv is in the sessions folder class")
  message(FATAL_ERROR "no warning for an old class's key: ${errors}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
