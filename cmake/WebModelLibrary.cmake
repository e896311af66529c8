# The model library for the page's import: Debian's assimp source of the version the desktop
# links, built by emscripten as a static library of its importers alone (no exporters, tools,
# tests or documentation), with the zlib and minizip it is linked with on the desktop, each from
# Debian's source of the installed version. Debian's repack of assimp leaves out the copies of
# zlib, minizip and utf8cpp it bundles; utf8cpp is headers only and comes from Debian's
# libutfcpp-dev. Draco, which the desktop's library decodes compressed glTF meshes with, is not
# built: such meshes are refused in the page. scripts/web.sh unpacks the sources and names them in
# the three variables below.

set(TESSALOOM_ASSIMP_SOURCE "" CACHE PATH "assimp's source, for the page's import")
set(TESSALOOM_ZLIB_SOURCE "" CACHE PATH "zlib's source, for the page's model library")
set(TESSALOOM_MINIZIP_SOURCE "" CACHE PATH "minizip's source, for the page's model library")
set(TESSALOOM_UTF8CPP_INCLUDE /usr/include/utf8cpp CACHE PATH "utf8cpp's headers")
foreach(source ASSIMP_SOURCE:code/Common/Importer.cpp ZLIB_SOURCE:inflate.c MINIZIP_SOURCE:unzip.c
        UTF8CPP_INCLUDE:utf8.h)
  string(REPLACE ":" ";" pair ${source})
  list(GET pair 0 name)
  list(GET pair 1 file)
  if(NOT EXISTS "${TESSALOOM_${name}}/${file}")
    message(FATAL_ERROR "the web page's model library needs ${file} in TESSALOOM_${name}: "
                        "build it with scripts/web.sh")
  endif()
endforeach()

enable_language(C)

# zlib as its Makefile builds the library, and minizip's reading of archives (assimp never writes
# one); their own code, so their warnings are not ours to fail on.
set(zlibSources adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c
                infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c)
list(TRANSFORM zlibSources PREPEND ${TESSALOOM_ZLIB_SOURCE}/)
add_library(zlib_web STATIC ${zlibSources})
target_include_directories(zlib_web SYSTEM PUBLIC ${TESSALOOM_ZLIB_SOURCE})
target_compile_options(zlib_web PRIVATE -w)
add_library(minizip_web STATIC ${TESSALOOM_MINIZIP_SOURCE}/ioapi.c
                               ${TESSALOOM_MINIZIP_SOURCE}/unzip.c)
target_include_directories(minizip_web SYSTEM PUBLIC ${TESSALOOM_MINIZIP_SOURCE})
target_link_libraries(minizip_web PUBLIC zlib_web)
target_compile_options(minizip_web PRIVATE -w)

# assimp by its own CMake, configured when zlib and minizip are built. Debian's patch of it asks
# for an installed Draco; an empty package configuration answers, so that none is linked.
set(assimpBuild ${CMAKE_BINARY_DIR}/assimp)
set(noDraco ${CMAKE_BINARY_DIR}/assimp-no-draco)
file(WRITE ${noDraco}/draco-config.cmake "set(DRACO_LIBRARIES \"\")\n")
include(ExternalProject)
ExternalProject_Add(assimp_web_build
  SOURCE_DIR ${TESSALOOM_ASSIMP_SOURCE}
  BINARY_DIR ${assimpBuild}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    # The library reports a model's faults by exceptions, which it catches itself.
    "-DCMAKE_CXX_FLAGS=-fexceptions -isystem ${TESSALOOM_UTF8CPP_INCLUDE}"
    -DBUILD_SHARED_LIBS=OFF
    -DASSIMP_NO_EXPORT=ON
    -DASSIMP_BUILD_ALL_EXPORTERS_BY_DEFAULT=OFF
    -DASSIMP_BUILD_ASSIMP_TOOLS=OFF
    -DASSIMP_BUILD_TESTS=OFF
    -DASSIMP_BUILD_SAMPLES=OFF
    -DASSIMP_BUILD_DOCS=OFF
    -DASSIMP_INSTALL=OFF
    -DASSIMP_WARNINGS_AS_ERRORS=OFF
    -DASSIMP_IGNORE_GIT_HASH=ON
    -DASSIMP_BUILD_ZLIB=OFF
    -DZLIB_LIBRARY=$<TARGET_FILE:zlib_web>
    -DZLIB_INCLUDE_DIR=${TESSALOOM_ZLIB_SOURCE}
    # minizip named outright: pkg-config would find the machine's own.
    -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON
    -DUNZIP_FOUND=ON
    -DUNZIP_INCLUDE_DIRS=${TESSALOOM_MINIZIP_SOURCE}
    -DUNZIP_LIBRARIES=$<TARGET_FILE:minizip_web>
    -Ddraco_DIR=${noDraco}
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${assimpBuild}/lib/libassimp.a
  DEPENDS zlib_web minizip_web)

add_library(assimp_web STATIC IMPORTED)
file(MAKE_DIRECTORY ${assimpBuild}/include)
set_target_properties(assimp_web PROPERTIES
  IMPORTED_LOCATION ${assimpBuild}/lib/libassimp.a
  INTERFACE_INCLUDE_DIRECTORIES "${TESSALOOM_ASSIMP_SOURCE}/include;${assimpBuild}/include"
  INTERFACE_LINK_LIBRARIES minizip_web)
add_dependencies(assimp_web assimp_web_build)
