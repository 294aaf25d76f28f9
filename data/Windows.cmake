# The executable's icon (Explorer, the Start menu entry), version and
# manifest, in its resources: the same pictures as the window's icon, in one .ico.
set(icon_ico ${icon_out}/korvalis.ico)
add_custom_command(OUTPUT ${icon_ico}
  COMMAND ${IMAGEMAGICK_CONVERT} ${icon_pngs} ${icon_ico}
  DEPENDS ${icon_pngs}
  COMMENT "Packing the icons into korvalis.ico"
  VERBATIM)
add_custom_target(korvalis_icon_ico ALL DEPENDS ${icon_ico})

if(TARGET korvalis)
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/korvalis.rc)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/korvalis.manifest)
  configure_file(windows/korvalis.manifest.in ${manifest} @ONLY)
  configure_file(windows/korvalis.rc.in ${resource} @ONLY)
  target_sources(korvalis PRIVATE ${resource})
  set_source_files_properties(${resource} DIRECTORY ${PROJECT_SOURCE_DIR}/app
    PROPERTIES OBJECT_DEPENDS "${icon_ico};${manifest}")
  add_dependencies(korvalis korvalis_icon_ico)
endif()
