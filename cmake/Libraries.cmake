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

# Only the header: the game does not start a Java machine, it is started by one.
if(CMAKE_CROSSCOMPILING)
  # Java's headers are the same on every Linux processor, so a cross build takes the host's.
  find_package(Java REQUIRED COMPONENTS Development)
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
  cmake_path(GET javac PARENT_PATH java_bin)
  cmake_path(GET java_bin PARENT_PATH java_home)
  set(JNI_INCLUDE_DIRS "${java_home}/include" "${java_home}/include/linux")
else()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()
target_include_directories(engine_libraries SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})

# Recast comes without CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd DetourTileCache Detour Recast)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(engine_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
