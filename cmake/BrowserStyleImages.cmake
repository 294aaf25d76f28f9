# Qt's style images, for a browser target, from Qt's source (scripts/web.sh
# names the folder) without their 128-pixel sizes and the Mac dock buttons:
# those draw file dialogs, dock windows and big icons, none of which the page
# shows, and are two thirds of the images' bytes. Qt's own copy of them is
# taken out of every link (its imported targets are the whole build's), so
# each browser program that draws widgets calls this.
set(KORVALIS_QT_STYLE_IMAGES "" CACHE PATH "The browser: src/widgets/styles/images of the Qt source the Qt was built from")

function(korvalis_add_style_images target)
  if(NOT KORVALIS_QT_STYLE_IMAGES)
    return()
  endif()
  foreach(index 1 2 3 4)
    set(resource Qt6::Widgets_resources_${index})
    if(TARGET ${resource})
      get_target_property(objects ${resource} IMPORTED_OBJECTS_RELEASE)
      if(objects MATCHES "/qrc_qstyle1?\\.cpp\\.o$")
        set_target_properties(${resource} PROPERTIES IMPORTED_OBJECTS "" IMPORTED_OBJECTS_RELEASE "")
      endif()
    endif()
  endforeach()
  file(GLOB style_images ${KORVALIS_QT_STYLE_IMAGES}/*.png)
  list(FILTER style_images EXCLUDE REGEX "(-128|macstyle[^/]*)\\.png$")
  foreach(image ${style_images})
    get_filename_component(name ${image} NAME)
    set_source_files_properties(${image} PROPERTIES QT_RESOURCE_ALIAS images/${name})
  endforeach()
  # Named as Qt's own: Qt Widgets initialises the resource by that name.
  qt_add_resources(${target} qstyle PREFIX /qt-project.org/styles/commonstyle FILES ${style_images})
endfunction()
