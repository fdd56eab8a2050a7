# Runs the real vostrelin-class binary to mark a small class in a scratch folder:
# cmake -DTOOL=<vostrelin-class> -DSCRATCH=<folder> -P mark_class_run.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(WRITE "${SCRATCH}/roster.csv"
  "reference,password,name,email,student_id,section\r\n"
  "ABC,pw1,\"Lee, Ann\",ann@uni.example,s-001,\"Tue, lab 2\"\r\n"
  "DEF,pw2,Bo,,s-002,\r\n"
  "GHI,pw3,Cy,,,Tue\r\n")

function(run_tool expected_status)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${SCRATCH}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "vostrelin-class ${ARGN}: status ${status}, not ${expected_status}\n${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The lines of a file, each ended by a line feed.
function(expect_file path expected)
  file(READ "${SCRATCH}/${path}" text)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${path} holds:\n${text}\nnot:\n${expected}")
  endif()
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
if(NOT output MATCHES "default rubric written to rubric.json")
  message(FATAL_ERROR "the default rubric was not told: ${output}")
endif()
run_tool(0 mark --sessions class)
expect_marks_in(.)
if(EXISTS "${SCRATCH}/class/marks.csv" OR errors MATCHES "Warning")
  message(FATAL_ERROR "marks among the sessions, or a warning: ${errors}")
endif()

# The grades for the learning platforms: every student with an email or ID once, in file order;
# Cy, with neither, told on standard error. Fresh sessions earn no points.
run_tool(0 mark --sessions class --moodle moodle.csv --canvas canvas.csv)
expect_marks_in(.)
set(item "Fluorescence lifetime experiment")
expect_file(moodle.csv "Email address,ID number,${item},${item} feedback
ann@uni.example,s-001,0.00,Sample not prepared; 0 of 10 measurements analysed; no activation energy yet.
,s-002,0.00,Sample not prepared; 0 of 10 measurements analysed; no activation energy yet.
")
expect_file(canvas.csv "Student,ID,SIS User ID,SIS Login ID,Section,${item}
    Points Possible,,,,,100.00
\"Lee, Ann\",,s-001,ann@uni.example,\"Tue, lab 2\",0.00
Bo,,s-002,,,0.00
")
if(NOT errors MATCHES "GHI \\(Cy\\): no email or ID number in the class key, left out of the grades")
  message(FATAL_ERROR "Cy was not listed as left out: ${errors}")
endif()

# A rubric refused: its field named, status 1 and nothing written. Missing: the defaults are
# used, written beside the key and told on standard output.
file(WRITE "${SCRATCH}/rubric.json" "{\"grade_item\": 3}")
run_tool(1 mark --sessions class --moodle refused.csv)
if(NOT errors MATCHES "rubric.json, grade_item: text is needed, not a number"
   OR EXISTS "${SCRATCH}/marks.csv" OR EXISTS "${SCRATCH}/refused.csv")
  message(FATAL_ERROR "a wrong rubric was not refused before writing: ${errors}")
endif()
file(REMOVE "${SCRATCH}/rubric.json")
run_tool(0 mark --sessions class)
expect_marks_in(.)
if(NOT EXISTS "${SCRATCH}/rubric.json"
   OR NOT output MATCHES "No rubric found: marked by the default rubric, now written to rubric.json")
  message(FATAL_ERROR "the default rubric was not written and told: ${output}")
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
