# The studio draws models and templates. The target bake_icons has it draw baked/Sprite2D/X.png for every model X.

add_executable(studio tools/studio/main.cpp)
add_sources(studio tools/studio)
target_include_directories(studio PRIVATE tools)
target_link_libraries(studio PRIVATE engine)
use_precompiled_header(studio)

block()
  file(GLOB_RECURSE models CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/Models/*.yaml")
  set(stamp "${CMAKE_BINARY_DIR}/baked/icons.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND studio --bake-icons "${CMAKE_BINARY_DIR}/baked/Sprite2D"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS studio ${models} "${PROJECT_SOURCE_DIR}/content/palette.yaml"
    COMMENT "Baking icons"
    VERBATIM)
  add_custom_target(bake_icons ALL DEPENDS "${stamp}")
endblock()
