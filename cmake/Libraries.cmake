find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2 bullet libcurl RapidJSON)

# What only the engine may use.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::PACKAGES yaml-cpp Threads::Threads)

# Recast comes without CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd DetourTileCache Detour Recast)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(engine_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
