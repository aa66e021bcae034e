# The fonts come from packages and are copied in among the baked content as Fonts/<name>.ttf.
function(add_font name file package_folder)
  find_file(${name}_FONT ${file} REQUIRED
    PATH_SUFFIXES share/fonts share/fonts/TTF share/fonts/${package_folder} share/fonts/truetype/${package_folder})
  configure_file(${${name}_FONT} ${PROJECT_BINARY_DIR}/baked/Fonts/${name}.ttf COPYONLY)
endfunction()

add_font(Body wqy-microhei.ttc wqy)
add_font(Heading SmileySans-Oblique.ttf smiley-sans)
