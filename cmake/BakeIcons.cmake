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

# The maps' picture is the real island, seen from above.
block()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/Island/*.yaml content/Prop/*.yaml content/Models/Scenery/*.yaml
       content/Models/Props/*.yaml content/Models/Parts/*.yaml)
  set(picture "${CMAKE_BINARY_DIR}/baked/Island/map.png")
  add_custom_command(
    OUTPUT "${picture}"
    COMMAND studio --bake-picture Island/Map --size 1024 "${picture}"
    DEPENDS studio ${sources} "${PROJECT_SOURCE_DIR}/content/palette.yaml"
    COMMENT "Baking the map"
    VERBATIM)
  add_custom_target(bake_map ALL DEPENDS "${picture}")
  add_dependencies(bake_icons bake_map)
endblock()
