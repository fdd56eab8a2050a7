# Helpers that register the project's tests (tests/CMakeLists.txt lists them all).

# vostrelin_test_executable(NAME SOURCES...): an executable whose sources are tests. Its sources
# count as registered for vostrelin_check_test_registration().
function(vostrelin_test_executable name)
  vostrelin_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vostrelin_test_support)
  set_property(GLOBAL APPEND PROPERTY VOSTRELIN_TEST_TARGETS ${name})
endfunction()

# vostrelin_core_tests(SOURCES...): the core tests, one GoogleTest executable without Qt.
function(vostrelin_core_tests)
  vostrelin_test_executable(core_tests ${ARGN})
  target_link_libraries(core_tests PRIVATE vostrelin_engine_oracle GTest::gtest_main)
  gtest_discover_tests(core_tests PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
endfunction()

# vostrelin_screen_tests(FILE...): one Qt Test executable per file, named after it, run headless.
function(vostrelin_screen_tests)
  foreach(test_file IN LISTS ARGN)
    get_filename_component(name ${test_file} NAME_WE)
    vostrelin_test_executable(${name} ${test_file})
    target_link_libraries(${name} PRIVATE vostrelin_screen_bench vostrelin_user_input Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
    # A forgotten modal dialog fails the test in a minute instead of hanging the run.
    set_tests_properties(${name} PROPERTIES
      LABELS gui
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000"
      TIMEOUT 120)
  endforeach()
endfunction()

# Adds the test test_registration, which fails when a *_test.cpp under the calling folder belongs
# to no test executable. The folder is read when the test runs, so a new file is seen at once.
function(vostrelin_check_test_registration)
  get_property(targets GLOBAL PROPERTY VOSTRELIN_TEST_TARGETS)
  set(registered "")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
      list(APPEND registered ${source})
    endforeach()
  endforeach()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/registered_test_sources.txt)
  list(JOIN registered "\n" registered_text)
  file(WRITE ${list_file} "${registered_text}\n")
  add_test(NAME test_registration
           COMMAND ${CMAKE_COMMAND} -DTESTS_DIR=${CMAKE_CURRENT_SOURCE_DIR}
                   -DREGISTERED=${list_file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckTestRegistration.cmake)
  set_tests_properties(test_registration PROPERTIES LABELS unit)
endfunction()

# vostrelin_wrong_way_include(NAME LIBRARY target SEES header FAILS header)
# Adds the test NAME: a file that includes a header of LIBRARY itself (SEES) and then one of a
# library it does not link (FAILS), built with LIBRARY's include roots as LIBRARY's own files
# are. It passes only when the build stops at FAILS for want of the header. The probe is built
# by the test alone, never by the project's build.
function(vostrelin_wrong_way_include name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "LIBRARY;SEES;FAILS" "")
  set(probe_source ${CMAKE_CURRENT_BINARY_DIR}/wrong_way/${name}.cpp)
  file(CONFIGURE OUTPUT ${probe_source} CONTENT
       "#include \"${ARG_SEES}\"\n#include \"${ARG_FAILS}\"\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${probe_source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARY})
  vostrelin_use_project_options(${name})
  string(REPLACE "." "\\." missing ${ARG_FAILS})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${name})
  # GCC's and clang's words for a missing header. The probes share the build folder's tool, so
  # they run one at a time.
  set_tests_properties(${name} PROPERTIES
    LABELS unit RESOURCE_LOCK build_folder
    PASS_REGULAR_EXPRESSION "${missing}(: No such file or directory|' file not found)")
endfunction()
