# The target bake_pictures: every content/**/X.svg becomes baked/**/X.png in the build folder.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

block()
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
  set(content "${root}/content")
  set(script "${root}/tools/bake/bake_picture.cmake")
  set(palette "${content}/palette.yaml")
  set(defs "${content}/picture_defs.xml")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${content}" "${content}/*.svg")
  set(pictures "")
  foreach(source IN LISTS sources)
    cmake_path(REPLACE_EXTENSION source LAST_ONLY ".png" OUTPUT_VARIABLE name)
    set(picture "${CMAKE_BINARY_DIR}/baked/${name}")
    add_custom_command(
      OUTPUT "${picture}"
      COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${content}/${source}" "-DPICTURE=${picture}" "-DPALETTE=${palette}"
              "-DDEFS=${defs}" "-DRSVG_CONVERT=${RSVG_CONVERT}" -P "${script}"
      DEPENDS "${content}/${source}" "${palette}" "${defs}" "${script}"
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND pictures "${picture}")
  endforeach()

  add_custom_target(bake_pictures ALL DEPENDS ${pictures})
endblock()
