# The web page: the whole program built by emscripten to WebAssembly, with the page's own
# index.html and script, into build-web/site (scripts/web.sh). Only what the page needs is built:
# the system, the PC and its graphics library and the web display in the program's module, and
# 3dotool's import with the model engine and meshoptimizer in a worker's module of its own, which
# the page fetches only when a model is given to it. Nothing is fetched while building: no
# emscripten ports; meshoptimizer is Debian's source of the version the desktop links, which
# scripts/web.sh unpacks and names in TESSALOOM_MESHOPTIMIZER_SOURCE.

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
# Small before fast: every first visit downloads the program, and its frames have time to spare.
# Optimised for size across all files at link time, which leaves out a third of the code.
# Emscripten's -Os also stops the compiler from inlining any function not declared inline
# (INLINING_LIMIT): that leaves hundreds of tiny functions, each compiled on its own by the
# browser at its first call, most of them before the first picture. Inlined as -Os inlines
# elsewhere, the program is a few percent larger and starts sooner.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -sINLINING_LIMIT=0 -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Os -flto")
add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(TESSALOOM_VERSION="${PROJECT_VERSION}")

include(cmake/TessaloomLayout.cmake)
add_subdirectory(src)
# As in the top CMakeLists.txt.
tessaloom_library(3dotool_commands tools/3dotool USES engine_reading engine_reduction
                  engine_writing)
# The page runs on one thread: the jobs that run side by side natively run one after the other.
target_compile_definitions(engine_mesh PRIVATE TESSALOOM_ONE_THREAD)

set(site ${CMAKE_BINARY_DIR}/site)
add_executable(tessaloom programs/web/main.cpp)
target_link_libraries(tessaloom PRIVATE app platform_web)
set_target_properties(tessaloom PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
# The page's calls that wait (page.cpp) sleep by ASYNCIFY, as emscripten_sleep does; their
# wake-ups are the page's own, so that it knows when the program runs.
set(TESSALOOM_WEB_LINK_OPTIONS
    -sASYNCIFY
    "-sASYNCIFY_IMPORTS=['PageSleepJs','PageWaitForNewsJs','PageStoreFolderJs']"
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -lidbfs.js
    -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['FS']")
target_link_options(tessaloom PRIVATE ${TESSALOOM_WEB_LINK_OPTIONS}
                    --extern-pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/page/compile_hint.js)
set_property(TARGET tessaloom APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/src/platform/web/page/compile_hint.js)
add_custom_command(TARGET tessaloom POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -DSCRIPT=$<TARGET_FILE:tessaloom>
                           -P ${CMAKE_SOURCE_DIR}/cmake/plain_runtime_start.cmake
                   COMMENT "The runtime started without errors made or thrown or the browser's languages")

# The import in a worker: 3dotool's import command with --reduce's simplifier.
set(TESSALOOM_MESHOPTIMIZER_SOURCE "" CACHE PATH "meshoptimizer's source, for the page's import")
if(NOT EXISTS "${TESSALOOM_MESHOPTIMIZER_SOURCE}/src/meshoptimizer.h")
  message(FATAL_ERROR "the web page needs meshoptimizer's source in TESSALOOM_MESHOPTIMIZER_SOURCE: "
                      "build it with scripts/web.sh")
endif()
file(GLOB meshoptSources ${TESSALOOM_MESHOPTIMIZER_SOURCE}/src/*.cpp)
add_library(meshoptimizer_web STATIC ${meshoptSources})
target_include_directories(meshoptimizer_web SYSTEM PUBLIC ${TESSALOOM_MESHOPTIMIZER_SOURCE}/src)
# Its own code, built as its makers build it: their warnings are not ours to fail on.
target_compile_options(meshoptimizer_web PRIVATE -w)
set(TESSALOOM_IMPORT_LINK_OPTIONS
    -sMODULARIZE=1
    -sENVIRONMENT=worker
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    "-sEXPORTED_FUNCTIONS=['_main','_ImportForPage']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']")
add_executable(tessaloom_import programs/web_import/main.cpp
                                programs/web_import/simplifier_only.cpp
                                src/engine/outside/module/meshopt_simplify.cpp)
target_link_libraries(tessaloom_import PRIVATE 3dotool_commands meshoptimizer_web)
set_target_properties(tessaloom_import PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(tessaloom_import PRIVATE ${TESSALOOM_IMPORT_LINK_OPTIONS}
                    -sEXPORT_NAME=TessaloomImport)

# The same import with the model library besides, in a module of its own that the worker fetches
# only for a model the first one does not read: the library is most of its size.
include(cmake/WebModelLibrary.cmake)
add_executable(tessaloom_import_library programs/web_import/main.cpp
                                        programs/web_import/with_model_library.cpp
                                        src/engine/outside/module/assimp_reader.cpp
                                        src/engine/outside/module/model_folder_io.cpp
                                        src/engine/outside/module/meshopt_simplify.cpp)
target_link_libraries(tessaloom_import_library PRIVATE 3dotool_commands meshoptimizer_web
                      assimp_web)
set_target_properties(tessaloom_import_library PROPERTIES SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(tessaloom_import_library PRIVATE ${TESSALOOM_IMPORT_LINK_OPTIONS}
                    -sEXPORT_NAME=TessaloomImportLibrary -fexceptions)

# The page around the program, and the examples a first visit finds in its folder. The page's
# own scripts and stylesheet are written into its index.html (cmake/inline_page.cmake).
set(pageFolder ${CMAKE_SOURCE_DIR}/src/platform/web/page)
set(pageInlined index.html page.js page_folder.js page_keys.js page_share.js page_offline.js
                page_import.js page.css)
list(TRANSFORM pageInlined PREPEND ${pageFolder}/)
add_custom_command(OUTPUT ${site}/index.html
                   COMMAND ${CMAKE_COMMAND} -DPAGE=${pageFolder} -DOUT=${site}/index.html
                           -P ${CMAKE_SOURCE_DIR}/cmake/inline_page.cmake
                   DEPENDS ${pageInlined} ${CMAKE_SOURCE_DIR}/cmake/inline_page.cmake
                   COMMENT "The page's index.html with its scripts and stylesheet inlined")
add_custom_target(tessaloom_page ALL DEPENDS ${site}/index.html)
foreach(file import_worker.js sw.js manifest.webmanifest)
  configure_file(${pageFolder}/${file} ${site}/${file} COPYONLY)
endforeach()
# The web app's icons are the program's own.
foreach(size 48 192 512)
  configure_file(desktop/icons/${size}x${size}/apps/tessaloom.png ${site}/icons/${size}x${size}.png
                 COPYONLY)
endforeach()
include(cmake/TessaloomExamples.cmake)
tessaloom_copy_examples(${site}/examples)
set(exampleList "")
foreach(example ${TESSALOOM_EXAMPLE_OBJECTS})
  get_filename_component(name ${example} NAME)
  string(APPEND exampleList "${name}\n")
endforeach()
file(WRITE ${site}/examples/index.txt "${exampleList}")


# The benchmark of a viewer frame in the browser (scripts/web_bench.sh), beside the site.
add_executable(tessaloom_frame_bench EXCLUDE_FROM_ALL bench/web/frame_bench.cpp)
target_include_directories(tessaloom_frame_bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tessaloom_frame_bench PRIVATE render platform_web)
set_target_properties(tessaloom_frame_bench PROPERTIES OUTPUT_NAME frame_bench SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_link_options(tessaloom_frame_bench PRIVATE ${TESSALOOM_WEB_LINK_OPTIONS})
configure_file(bench/web/index.html ${CMAKE_BINARY_DIR}/bench/index.html COPYONLY)

tessaloom_layout_check()
