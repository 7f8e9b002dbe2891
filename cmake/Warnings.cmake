add_library(fairyland_options INTERFACE)
target_compile_options(fairyland_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# A unity build compiles a target's files included into one file, so GCC takes
# each of them for a header and warns of its file-local types as if a header
# gave them out.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(fairyland_options INTERFACE -Wno-subobject-linkage)
endif()
if(FAIRYLAND_WERROR)
  target_compile_options(fairyland_options INTERFACE -Werror)
endif()
if(FAIRYLAND_SANITIZE)
  target_compile_options(fairyland_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Light optimisation: the sanitized game runs its tests and play-throughs
  # about three times faster than unoptimised, and the reports still name
  # every line. GCC's maybe-uninitialized warning, which only looks once the
  # code is optimised, is known to misfire on sanitized code (the standard
  # library's regex among it), so it stays off as it was unoptimised. The test
  # programs' own files (FAIRYLAND_TEST_PROGRAM, tests/CMakeLists.txt) stay
  # unoptimised: optimising them costs 2.6 times the compile time, and a test's
  # time is spent in the game.
  target_compile_options(fairyland_options INTERFACE
    $<IF:$<BOOL:$<TARGET_PROPERTY:FAIRYLAND_TEST_PROGRAM>>,-O0,-O1> -Wno-maybe-uninitialized)
  target_link_options(fairyland_options INTERFACE -fsanitize=address,undefined)
endif()
if(FAIRYLAND_DEBUG_TOOLS)
  target_compile_definitions(fairyland_options INTERFACE FAIRYLAND_DEBUG_TOOLS=1)
endif()
