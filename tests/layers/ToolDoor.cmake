# The tools come into the main window through its host alone: no source of
# the tool families or of the set-up files includes the window itself or its
# list of controls. Names each include that does.
# Usage: cmake -DROOT=<folder> -P ToolDoor.cmake
cmake_policy(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder> -P ToolDoor.cmake")
endif()

set(faults 0)
foreach(folder picture physics lesson)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(window/(WaveWindow|WindowControls)\\.h)\"")
        message("${source}:${number}: #include \"${CMAKE_MATCH_1}\": a tool reaches the window through window/ToolHost.h")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) go past the tools' host")
endif()
message("every tool comes in through the host")
