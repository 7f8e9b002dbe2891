# The game's folders, one library each, in layers from the bottom up:
#
#   runtime       services every kit leans on: singletons, delayed calls, rate
#                 limits, named notices, step sequences, touch markers, the
#                 scene-change front, how an object's look is faded and blocked
#   sound         the sound front and the audio manager
#   effects       particles and reward effects
#   localization  the player's language, the texts table and localized items
#   ui            how panels show and hide, tween components, UI helpers,
#                 result views, buttons, story dialogues
#   interaction   the hands-on kit (touch, motion, order, info, ...)
#   dressup       decoration catalogue, builder, controller, selection lists
#   shell         progress store, scene loader, start screen, map
#   ads publisher screenshot   the publisher layer
#   levels        the five landmark levels and their tool animations
#
# Each library links only the layer below it (and so everything below that),
# and compiles against an include root that holds the engine and the folders
# up to its own and nothing else: an #include of a higher folder does not
# build. A lower folder that must reach a higher one declares a small front
# that the higher one registers with (runtime/SceneChange.h,
# shell/loader/SceneLoadAds.h).
set(FAIRYLAND_LAYERS runtime sound effects localization ui interaction dressup shell ads publisher screenshot levels)

# An include root: a folder of links to the named top-level source folders.
function(fairyland_include_root out name)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${root}/${folder} AND EXISTS ${CMAKE_SOURCE_DIR}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# Components register their type names from static initialisers, and scenes
# create some of them by name only, so every object file of a game library is
# linked whole (the library NAME is an interface over the archive NAME_archive).
function(fairyland_game_libraries)
  set(below engine)
  set(visible engine)
  set(FAIRYLAND_GAME_LIBRARIES)
  foreach(folder ${FAIRYLAND_LAYERS})
    list(APPEND visible ${folder})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
      continue()
    endif()
    set(name fairyland_${folder})
    fairyland_include_root(root ${folder} ${visible})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    if(sources)
      add_library(${name}_archive STATIC ${sources})
      target_include_directories(${name}_archive PUBLIC ${root})
      target_link_libraries(${name}_archive PUBLIC fairyland_options ${below})
      target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>" ${below})
    else()
      target_link_libraries(${name} INTERFACE fairyland_options ${below})
    endif()
    list(APPEND FAIRYLAND_GAME_LIBRARIES ${name})
    set(below ${name})
  endforeach()

  # The whole game, for the app, the tests and the benchmarks.
  add_library(fairyland_game INTERFACE)
  target_link_libraries(fairyland_game INTERFACE ${FAIRYLAND_GAME_LIBRARIES} engine)
endfunction()
