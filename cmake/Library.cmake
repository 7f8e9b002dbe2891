# fairyland_library(NAME [DIR dir] [EXCLUDE subdir...] [DEPS ...]): one static
# library made of every .cpp below DIR (default: the current folder), leaving
# out the EXCLUDE subfolders (libraries of their own). A folder without sources
# yet is an interface library, so that the folders above it can already name it.
function(fairyland_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${ARG_DIR}/${ex}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC fairyland_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE fairyland_options ${ARG_DEPS})
  endif()
endfunction()
