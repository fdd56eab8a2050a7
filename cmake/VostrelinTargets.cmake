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

# vostrelin_layer(NAME [INCLUDE_AS path] [LINKS targets...] [SOURCES files...])
# A library for one layer of the program, built from the folder the call is made in. Its
# include root holds that folder alone, under the path INCLUDE_AS (the layer's name unless
# given: #include "NAME/file.h"), so a layer sees only itself and what it links: an include of
# a higher layer, or of a library beside it, fails to build.
function(vostrelin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "INCLUDE_AS" "LINKS;SOURCES")
  if(NOT ARG_INCLUDE_AS)
    set(ARG_INCLUDE_AS ${name})
  endif()
  set(target vostrelin_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(Vostrelin::${name} ALIAS ${target})
  vostrelin_include_root(${target} ${ARG_INCLUDE_AS})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  vostrelin_use_project_options(${target})
endfunction()

# Gives the target an include root that holds only the calling folder, at INCLUDE_PATH
# ("harness", or "model/plot" for #include "model/plot/file.h").
function(vostrelin_include_root target include_path)
  string(REPLACE "/" "_" root_name ${include_path})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${root_name})
  set(link ${root}/${include_path})
  if(NOT EXISTS ${link})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# vostrelin_executable(NAME SOURCES...): a program or tool of the project.
function(vostrelin_executable name)
  add_executable(${name} ${ARGN})
  vostrelin_use_project_options(${name})
endfunction()
