set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(BRAMBLEKEEP_WERROR "Treat warnings as errors" OFF)
option(BRAMBLEKEEP_SANITIZE "Build with ASan and UBSan" OFF)
option(BRAMBLEKEEP_FUZZ "Build the fuzz targets, with clang, ASan and UBSan" OFF)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# The same arithmetic on every processor. Where one has a fused multiply-add (ARM has, plain x86-64 has not), GCC
# joins a*b+c into it and rounds once instead of twice, so the island, the random draws and every rule at a
# threshold would come out differently on a phone.
add_compile_options(-ffp-contract=off)
if(BRAMBLEKEEP_WERROR)
  add_compile_options(-Werror)
endif()
if(BRAMBLEKEEP_SANITIZE OR BRAMBLEKEEP_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation makes GCC see uninitialised values in the standard library that are not there.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BRAMBLEKEEP_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang and its libFuzzer: use the fuzz preset")
  endif()
  # All code is instrumented, so that the fuzzer sees how far an input got in the game as well as in the engine.
  # clang 14 fails to build its check of indirect calls' types into coroutines, and GCC has no such check anyway.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With paths made relative, all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
  # A cross compiler asks for mold under its target's name; mold's folder of aliases answers to the plain one.
  cmake_path(GET MOLD PARENT_PATH mold_folder)
  add_link_options(-B${mold_folder}/../libexec/mold)
elseif(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

function(use_precompiled_header target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
