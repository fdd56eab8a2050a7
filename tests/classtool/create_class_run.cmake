# Runs the real vostrelin-class binary on a small roster in a scratch folder:
# cmake -DTOOL=<vostrelin-class> -DSCRATCH=<folder> -P create_class_run.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(WRITE "${SCRATCH}/roster.csv"
  "reference,password,name,system\r\nabc,pw1,\"Lee, Ann\",1\r\nDEF,pw2,Bo,2\r\n")

function(run_tool expected_status)
  execute_process(COMMAND "${TOOL}" create roster.csv ${ARGN} WORKING_DIRECTORY "${SCRATCH}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "vostrelin-class create ${ARGN}: status ${status}, not ${expected_status}\n${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The mode of a file, in octal ("600").
function(file_mode path)
  execute_process(COMMAND stat -c %a "${path}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(mode "${mode}" PARENT_SCOPE)
endfunction()

run_tool(0 --sessions class --text-records --vary --seed 3)
foreach(made ABC.qlx ABC.txt DEF.qlx DEF.txt)
  if(NOT EXISTS "${SCRATCH}/class/${made}")
    message(FATAL_ERROR "class/${made} was not made")
  endif()
endforeach()
# The key beside the roster, not among the sessions, for its owner's eyes only; no warning.
if(EXISTS "${SCRATCH}/class/class-key.csv" OR NOT EXISTS "${SCRATCH}/class-key.csv")
  message(FATAL_ERROR "the key is not beside the roster")
endif()
file_mode("${SCRATCH}/class-key.csv")
if(NOT mode STREQUAL "600")
  message(FATAL_ERROR "the key has mode ${mode}, not 600")
endif()
if(errors MATCHES "Warning")
  message(FATAL_ERROR "a warning for a key in its place: ${errors}")
endif()
file(SIZE "${SCRATCH}/class/DEF.qlx" size)
if(NOT size EQUAL 663188)
  message(FATAL_ERROR "DEF.qlx holds ${size} bytes")
endif()
if(NOT errors MATCHES "created 2 of 2")
  message(FATAL_ERROR "no progress line: ${errors}")
endif()

# A second run finds the sessions there: nothing written, status 1; --replace replaces them.
run_tool(1 --sessions class)
if(NOT errors MATCHES "line 2: session file class/ABC.qlx exists already")
  message(FATAL_ERROR "existing session not reported: ${errors}")
endif()
run_tool(0 --sessions class --replace --key key.csv)
if(NOT EXISTS "${SCRATCH}/key.csv")
  message(FATAL_ERROR "--key was not followed")
endif()
# A key put into the sessions folder, however the path is spelt, is written and warned about.
run_tool(0 --sessions class --replace --key ./class/../class/key.csv)
if(NOT EXISTS "${SCRATCH}/class/key.csv"
   OR NOT errors MATCHES "Warning: the class key ./class/../class/key.csv is in the sessions folder class, where students can read it")
  message(FATAL_ERROR "no warning for a key in the sessions folder: ${errors}")
endif()

# A folder per student, the class named through %u: a folder for each row, by its login or else
# its reference, each with its session; logins this computer does not know get the commands.
file(WRITE "${SCRATCH}/logins.csv"
  "reference,password,name,login\r\nGHI,pw1,Gil,vostrelin-test-nobody\r\nJKL,pw2,Jo,\r\n")
execute_process(COMMAND "${TOOL}" create logins.csv --sessions "own/%u" --folder-per-student
                        --supervisors root --key own-key.csv
                WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--folder-per-student: status ${status}\n${output}${errors}")
endif()
foreach(made own/vostrelin-test-nobody/GHI.qlx own/JKL/JKL.qlx)
  if(NOT EXISTS "${SCRATCH}/${made}")
    message(FATAL_ERROR "${made} was not made:\n${output}${errors}")
  endif()
endforeach()
if(NOT output MATCHES "own/vostrelin-test-nobody: not yet vostrelin-test-nobody's own \\(this computer knows no user vostrelin-test-nobody\\); run as root:\nchown -R 'vostrelin-test-nobody' 'own/vostrelin-test-nobody'\n")
  message(FATAL_ERROR "the commands to run are not named:\n${output}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
