# The Debian package: `cmake --build build --target package` makes tessaloom_VERSION_ARCH.deb of
# what `cmake --install` installs, its library dependencies found by dpkg-shlibdeps.

set(TESSALOOM_PACKAGE_MAINTAINER "The Tessaloom authors <tessaloom@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

# The package's copyright file, in Debian's machine-readable form, from LICENSE and
# LICENSE.fonts. A license text there is indented by one blank, an empty line written as " .".
function(_tessaloom_copyright_text text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenseText)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" licenseText "${licenseText}")
_tessaloom_copyright_text("${licenseText}" TESSALOOM_LICENSE_TEXT)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE.fonts fontTerms)
string(REGEX REPLACE "^.*\n(This distribution of the Hershey Fonts)" "\\1" fontTerms
       "${fontTerms}")
_tessaloom_copyright_text("${fontTerms}" TESSALOOM_HERSHEY_TERMS)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/package/copyright
               @ONLY)

# The changelog of a native package, compressed as Debian keeps it.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/package/changelog COPYONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/package/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/package/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${TESSALOOM_DOC_DESTINATION})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessaloom authors")
set(CPACK_PACKAGE_CONTACT "${TESSALOOM_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven editor and viewer of small 3D polygon objects")
# The synopsis is the summary above; these are the lines below it, each under 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tessaloom edits and views one object at a time: up to 30 flat polygons of
up to 11 points, typed in point by point or loaded from a 6002-byte object
file. The object can be transformed exactly from a menu (translation,
rotation, scaling, shear) and inspected in a full-screen viewer that turns,
moves and zooms it, in perspective or parallel projection, as outlines or
filled polygons. It is a program of the 16-colour PC graphics card era,
shown in a desktop window in the 4:3 shape of the monitors of its time, or
run headless from a key script that writes PNG pictures.
.
3dotool, the object file tool, shows what an object file holds, imports
models from Wavefront OBJ, OFF, STL and PLY files and from the formats of
its model library (glTF, 3DS, Collada, FBX and others), exports objects as
OBJ, OFF, STL or PLY, and renders an object as the viewer draws it.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSALOOM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
