# The game, on top of the engine, in two libraries:
#
#   fairyland_game  every subsystem folder but the levels: shell, ui,
#                   interaction, dressup, ads, publisher, localization, sound,
#                   screenshot. These kits call each other both ways (the
#                   victory view loads scenes through the loader, the loader
#                   shows a progress bar of the UI kit, buttons play particle
#                   effects that are themselves shown on buttons), so they
#                   build as one library; each folder is still one subsystem
#                   and is used through its headers.
#   levels          the five landmark levels, the tool animations and the
#                   free-building game; nothing below uses them.
set(FAIRYLAND_GAME_FOLDERS shell ui interaction dressup ads publisher localization sound screenshot)

# Components register their type names from static initialisers, and scenes
# create some of them by name only, so every object file of a game library is
# linked whole (the library NAME is an interface over the archive NAME_archive).
function(fairyland_game_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} INTERFACE)
  if(sources)
    add_library(${name}_archive STATIC ${sources})
    target_link_libraries(${name}_archive PUBLIC fairyland_options ${ARG_DEPS})
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>" ${ARG_DEPS})
  else()
    target_link_libraries(${name} INTERFACE fairyland_options ${ARG_DEPS})
  endif()
endfunction()

fairyland_game_library(fairyland_game FOLDERS ${FAIRYLAND_GAME_FOLDERS} DEPS engine)
fairyland_game_library(levels FOLDERS levels DEPS fairyland_game engine)
