# Art pipeline: every assets/art/**/*.svg becomes <build>/assets-generated/art/<same path>.png (rsvg-convert,
# at the SVG's own size). Ninja runs the conversions in parallel; the target vantor_art is a dependency of the
# engine library so a normal build makes them.
set(VANTOR_GENERATED_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets-generated")
find_program(RSVG_CONVERT rsvg-convert)
file(GLOB_RECURSE vantor_art_svgs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/*.svg")
set(vantor_art_pngs "")
if(RSVG_CONVERT)
  foreach(svg ${vantor_art_svgs})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets/art" ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png "${rel}")
    set(png "${VANTOR_GENERATED_ASSETS_DIR}/art/${rel_png}")
    get_filename_component(png_dir ${png} DIRECTORY)
    get_filename_component(stem ${svg} NAME_WE)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory "${png_dir}"
      COMMAND ${RSVG_CONVERT} ${svg} -o ${png}
      DEPENDS ${svg}
      COMMENT "Rendering art ${stem}.png"
      VERBATIM)
    list(APPEND vantor_art_pngs ${png})
  endforeach()
else()
  message(WARNING "rsvg-convert not found (package librsvg2-bin): sprites will be missing")
endif()
add_custom_target(vantor_art ALL DEPENDS ${vantor_art_pngs})
