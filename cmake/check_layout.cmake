# The layout check: cmake -DLAYOUT=FILE -DTOP=DIR [-DPROBE=FOLDER:FILE] -P check_layout.cmake
#
# LAYOUT has a line for each library: its name, its folder, the folders it may include from
# (comma-separated) and the kinds of outside headers it may include (comma-separated, or none).
# Every .cpp and .h of a library's folder but main.cpp is read; an include of a project header must name a
# file in one of the folders it may reach, and an include of an outside header of a known kind
# must be of a kind the library was given. PROBE checks one more file as if it were in FOLDER
# (the tests use it). Every fault is listed; any fault fails with status 1.

set(kind_os "^(unistd|fcntl|dirent|signal|poll|termios|pwd|grp|dlfcn|pthread|sched|sys/.*)\\.h$")
set(kind_sdl "^SDL2?/|^SDL[_a-z0-9]*\\.h$")
set(kind_x11 "^X11/")
set(kind_png "^(png|pngconf)\\.h$")
set(kind_assimp "^assimp/")
set(kind_meshoptimizer "^meshoptimizer\\.h$")
set(kind_emscripten "^emscripten([/.]|$)")
set(kinds os sdl x11 png assimp meshoptimizer emscripten)

file(STRINGS ${LAYOUT} lines)
set(faults "")

# The folder of the project file that an include names, or empty for an outside header. A name
# in a project folder counts even when no such file is there yet, so that a wrong-way include
# is told as such rather than as a missing file.
function(project_folder header out)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(dir "${header}" DIRECTORY)
  foreach(root src tools)
    if(NOT dir STREQUAL "" AND IS_DIRECTORY "${TOP}/${root}/${dir}")
      set(${out} ${root}/${dir} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(check_file file shown reach given)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_1 STREQUAL "\"")
      project_folder(${header} folder)
      if(folder STREQUAL "")
        continue()
      endif()
      list(FIND reach ${folder} at)
      if(at EQUAL -1)
        list(APPEND faults "${shown}: includes ${header}, of ${folder}, which its library does not build on")
      endif()
    else()
      foreach(kind ${kinds})
        if(header MATCHES "${kind_${kind}}")
          list(FIND given ${kind} at)
          if(at EQUAL -1)
            list(APPEND faults "${shown}: includes <${header}>, a header of ${kind}, which only libraries given ${kind} may include")
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

if(DEFINED PROBE)
  string(FIND "${PROBE}" ":" colon)
  string(SUBSTRING "${PROBE}" 0 ${colon} probeFolder)
  math(EXPR colon "${colon} + 1")
  string(SUBSTRING "${PROBE}" ${colon} -1 probeFile)
endif()

foreach(line ${lines})
  string(REPLACE " " ";" fields "${line}")
  list(GET fields 1 folder)
  list(GET fields 2 reach)
  list(GET fields 3 given)
  string(REPLACE "," ";" reach "${reach}")
  string(REPLACE "," ";" given "${given}")
  file(GLOB owned ${TOP}/${folder}/*.cpp ${TOP}/${folder}/*.h)
  # A program's main.cpp is not its folder's library but the top that joins libraries.
  list(FILTER owned EXCLUDE REGEX "/main\\.cpp$")
  foreach(file ${owned})
    file(RELATIVE_PATH shown ${TOP} ${file})
    check_file(${file} ${shown} "${reach}" "${given}")
  endforeach()
  if(DEFINED PROBE AND probeFolder STREQUAL folder)
    check_file(${probeFile} "${probeFile} (as part of ${folder})" "${reach}" "${given}")
  endif()
endforeach()

if(faults)
  list(LENGTH faults count)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "${count} includes against the layout (cmake/TessaloomLayout.cmake)")
endif()
