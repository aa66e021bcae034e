# Renders the SVG file SOURCE to the PNG file PICTURE with the program RSVG_CONVERT, after giving it the
# shared definitions in DEFS and replacing each var(--name) by its colour in PALETTE.

cmake_minimum_required(VERSION 3.25)

# Pictures are drawn in units of the 1280x720 canvas and baked to be sharp at 1920x1080.
set(pixelsPerUnit 1.5)

# Reads `path` into `result` with its palette colours filled in.
function(read_with_colours path result)
  file(READ "${path}" text)
  string(REGEX MATCHALL "var\\(--[^)]*\\)" uses "${text}")
  list(REMOVE_DUPLICATES uses)
  foreach(use IN LISTS uses)
    string(REGEX REPLACE "^var\\(--(.*)\\)$" "\\1" name "${use}")
    if(NOT DEFINED "colour_${name}")
      message(FATAL_ERROR "${path}: the palette has no colour \"${name}\"")
    endif()
    string(REPLACE "${use}" "${colour_${name}}" text "${text}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${PALETTE}" lines ENCODING UTF-8)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9]+): *\"(#[0-9A-Fa-f]+)\"")
    set("colour_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()

read_with_colours("${SOURCE}" svg)
read_with_colours("${DEFS}" defs)

# The definitions go last, so that the renderer's messages keep the source's line numbers and a picture's
# own ids win over the shared ones.
string(FIND "${svg}" "</svg>" end REVERSE)
if(end EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: no closing </svg> tag")
endif()
string(SUBSTRING "${svg}" 0 ${end} body)

set(expanded "${PICTURE}.svg")
file(WRITE "${expanded}" "${body}${defs}</svg>\n")
execute_process(
  COMMAND "${RSVG_CONVERT}" --zoom ${pixelsPerUnit} --output "${PICTURE}" "${expanded}"
  RESULT_VARIABLE status
  ERROR_VARIABLE complaint)
file(REMOVE "${expanded}")
if(NOT status EQUAL 0)
  file(REMOVE "${PICTURE}")
  message(FATAL_ERROR "${SOURCE}: ${complaint}")
endif()
