# How the project's targets are made: the compile options every target shares, and one helper
# for each kind of target.

# Warnings for the project's own code; errors only where asked (VOSTRELIN_WERROR), so a newer or
# older compiler's new warning never stops a user's build.
add_library(vostrelin_warnings INTERFACE)
target_compile_options(vostrelin_warnings INTERFACE
  -Wall -Wextra -Wshadow -pedantic $<$<BOOL:${VOSTRELIN_WERROR}>:-Werror>)

# Floating-point results must not depend on whether the compiler fuses multiply-adds: the
# photon-counting engine is checked bit for bit against its reference.
add_library(vostrelin_float_rules INTERFACE)
target_compile_options(vostrelin_float_rules INTERFACE -ffp-contract=off)

function(vostrelin_use_project_options target)
  target_link_libraries(${target} PRIVATE vostrelin_warnings vostrelin_float_rules)
endfunction()

# vostrelin_layer(NAME [LINKS targets...] [SOURCES files...])
# A library for one layer of the program, built from the folder the call is made in. Its
# include root holds that folder alone, under the layer's name (#include "NAME/file.h"), so a
# layer sees only itself and what it links: an include of a higher layer fails to build.
function(vostrelin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINKS;SOURCES")
  set(target vostrelin_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(Vostrelin::${name} ALIAS ${target})
  vostrelin_include_root(${target} ${name})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  vostrelin_use_project_options(${target})
endfunction()

# Gives the target an include root that holds only the calling folder, named FOLDER_NAME.
function(vostrelin_include_root target folder_name)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder_name})
  if(NOT EXISTS ${root}/${folder_name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder_name} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# vostrelin_executable(NAME SOURCES...): a program or tool of the project.
function(vostrelin_executable name)
  add_executable(${name} ${ARGN})
  vostrelin_use_project_options(${name})
endfunction()
