# Every SVG file below assets/icons becomes a PNG of the same name in the built assets.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Pixels to a canvas unit: sharp up to a screen of 1440 x 2560.
set(icon_zoom 2)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${TABLEHOP_ASSETS}" "${TABLEHOP_ASSETS}/icons/*.svg")
set(pictures)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "\\.svg$" ".png" picture "${TABLEHOP_BUILT_ASSETS}/${drawing}")
  get_filename_component(folder "${picture}" DIRECTORY)
  add_custom_command(
    OUTPUT "${picture}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND "${RSVG_CONVERT}" --zoom ${icon_zoom} --output "${picture}" "${TABLEHOP_ASSETS}/${drawing}"
    DEPENDS "${TABLEHOP_ASSETS}/${drawing}"
    COMMENT "Rasterising ${drawing}"
    VERBATIM)
  list(APPEND pictures "${picture}")
endforeach()

add_custom_target(icons DEPENDS ${pictures})
add_dependencies(built-assets icons)
