# Fails when a test file under TESTS_DIR is missing from REGISTERED, the list of the sources of
# every test executable (written by vostrelin_check_test_registration at configure time).
# cmake -DTESTS_DIR=... -DREGISTERED=... -P CheckTestRegistration.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE test_files LIST_DIRECTORIES false "${TESTS_DIR}/*_test.cpp")
file(STRINGS "${REGISTERED}" registered)
set(missing "")
foreach(file IN LISTS test_files)
  if(NOT file IN_LIST registered)
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing_text)
  message(FATAL_ERROR "Test files that no test executable builds (register them in "
                      "tests/CMakeLists.txt):\n  ${missing_text}")
endif()
list(LENGTH test_files count)
message(STATUS "All ${count} test files are registered.")
