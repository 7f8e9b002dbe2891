# fairyland_library(NAME [DEPS ...]): one static library per game folder, made of
# every .cpp below the folder. A folder without sources yet is an interface
# library, so that the folders above it can already name it.
function(fairyland_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC fairyland_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE fairyland_options ${ARG_DEPS})
  endif()
endfunction()
