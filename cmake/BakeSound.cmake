# Defines `bake_sound`, which turns content/Audio into baked/Audio in the build folder:
# the recipes become <clip>.wav and each tune becomes <clip>.ogg. See docs/content/sound.md.

block()
  foreach(tool IN ITEMS bash awk sox abc2midi midi2abc fluidsynth)
    find_program(BAKE_TOOL_${tool} ${tool} REQUIRED)
    mark_as_advanced(BAKE_TOOL_${tool})
  endforeach()
  find_file(BAKE_SOUNDFONT TimGM6mb.sf2
    PATH_SUFFIXES share/sounds/sf2 share/soundfonts
    DOC "The General MIDI soundfont that plays the music"
    REQUIRED)

  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
  set(scripts "${root}/tools/bake")
  set(output "${CMAKE_BINARY_DIR}/baked/Audio")
  file(GLOB recipes CONFIGURE_DEPENDS "${root}/content/Audio/*.sfx")
  file(GLOB tunes CONFIGURE_DEPENDS "${root}/content/Audio/Music/*.abc")

  # Recipes share their voices and name their own clips, so they are baked together under one stamp.
  set(stamp "${CMAKE_BINARY_DIR}/baked/sound_effects.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${BAKE_TOOL_bash}" "${scripts}/sound_effects.sh" "${output}" ${recipes}
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${recipes} "${scripts}/sound_effects.sh" "${scripts}/sound_recipes.awk" "${scripts}/sound_common.sh"
    COMMENT "Baking sound effects"
    VERBATIM)

  set(music "")
  foreach(tune IN LISTS tunes)
    cmake_path(GET tune STEM clip)
    add_custom_command(
      OUTPUT "${output}/${clip}.ogg"
      COMMAND "${BAKE_TOOL_bash}" "${scripts}/sound_music.sh" "${tune}" "${BAKE_SOUNDFONT}" "${output}/${clip}.ogg"
      DEPENDS "${tune}" "${BAKE_SOUNDFONT}" "${scripts}/sound_music.sh" "${scripts}/sound_common.sh"
      COMMENT "Baking music ${clip}"
      VERBATIM)
    list(APPEND music "${output}/${clip}.ogg")
  endforeach()

  add_custom_target(bake_sound ALL DEPENDS "${stamp}" ${music})
endblock()
