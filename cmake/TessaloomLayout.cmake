# The project's libraries and the rule that keeps their dependencies pointing one way.
#
# tessaloom_library(NAME FOLDER [MODULE] [USES lib...] [LINKS target...] [HEADERS kind...])
#   A static library of every .cpp in FOLDER (relative to the top; main.cpp left out). USES are
#   the project's libraries it builds on (linked PUBLIC); LINKS are outside targets it links
#   PRIVATE. MODULE makes it a shared object that a program opens while it runs: it shares only
#   headers with the libraries it uses, whose code is the program's, and links only LINKS.
#   HEADERS names the kinds of outside headers its files may include: os (the operating system's),
#   sdl, x11, png, assimp, meshoptimizer, emscripten. Every library is recorded for the layout
#   check, which fails the build when a file includes a header of a project library that its
#   library does not build on, directly or through others, or an outside header of a kind
#   its library was not given.

set_property(GLOBAL PROPERTY TESSALOOM_LIBRARIES "")

function(tessaloom_library name folder)
  cmake_parse_arguments(ARG "MODULE" "" "USES;LINKS;HEADERS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_MODULE)
    add_library(${name} MODULE ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  else()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  set_property(GLOBAL APPEND PROPERTY TESSALOOM_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY TESSALOOM_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY TESSALOOM_USES_${name} "${ARG_USES}")
  set_property(GLOBAL PROPERTY TESSALOOM_HEADERS_${name} "${ARG_HEADERS}")
endfunction()

# The folders of a library and of every library it builds on.
function(_tessaloom_reach name out)
  get_property(folder GLOBAL PROPERTY TESSALOOM_FOLDER_${name})
  get_property(uses GLOBAL PROPERTY TESSALOOM_USES_${name})
  set(reach ${folder})
  foreach(used ${uses})
    _tessaloom_reach(${used} more)
    list(APPEND reach ${more})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Writes the layout for the check and runs it before any library is compiled, again whenever a
# source or header of a library changes.
function(tessaloom_layout_check)
  get_property(libraries GLOBAL PROPERTY TESSALOOM_LIBRARIES)
  set(layout "")
  set(files "")
  foreach(name ${libraries})
    get_property(folder GLOBAL PROPERTY TESSALOOM_FOLDER_${name})
    get_property(kinds GLOBAL PROPERTY TESSALOOM_HEADERS_${name})
    _tessaloom_reach(${name} reach)
    string(REPLACE ";" "," reach "${reach}")
    string(REPLACE ";" "," kinds "${kinds}")
    if(kinds STREQUAL "")
      set(kinds none)
    endif()
    string(APPEND layout "${name} ${folder} ${reach} ${kinds}\n")
    file(GLOB owned CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${owned})
  endforeach()
  set(layoutFile ${PROJECT_BINARY_DIR}/layout.txt)
  # Written only when it changes, so that configuring again does not run the check again.
  file(CONFIGURE OUTPUT ${layoutFile} CONTENT "${layout}" @ONLY)
  set_property(GLOBAL PROPERTY TESSALOOM_LAYOUT_FILE ${layoutFile})
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/layout.checked
    COMMAND ${CMAKE_COMMAND} -DLAYOUT=${layoutFile} -DTOP=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layout.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layout.checked
    DEPENDS ${files} ${layoutFile} ${PROJECT_SOURCE_DIR}/cmake/check_layout.cmake
    COMMENT "Checking the includes against the layout"
    VERBATIM)
  add_custom_target(layout_check DEPENDS ${PROJECT_BINARY_DIR}/layout.checked)
  foreach(name ${libraries})
    add_dependencies(${name} layout_check)
  endforeach()
endfunction()
