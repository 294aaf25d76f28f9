# The program, its desktop entry, AppStream metadata, set-up file type and icons in the places
# a Linux desktop looks for them.
if(TARGET korvalis)
  install(TARGETS korvalis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Building the program alone (scripts/start.sh) leaves a tree that installs.
  add_dependencies(korvalis korvalis_icon_files)
endif()
install(FILES ${KORVALIS_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVALIS_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KORVALIS_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${KORVALIS_APP_ID}.xml)
foreach(size IN LISTS KORVALIS_ICON_SIZES)
  install(FILES ${icon_out}/korvalis-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${KORVALIS_APP_ID}.png)
endforeach()
install(FILES ${icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${KORVALIS_APP_ID}.svg)
