# What `cmake --install` puts where: the two programs, their manual pages, the desktop entry with
# its file type, icon and thumbnailer, the example objects and the documentation.

include(GNUInstallDirs)
set(TESSALOOM_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaloom)
set(TESSALOOM_EXAMPLES_DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaloom/examples)
# As the build's copies of the manual pages name them.
set(TESSALOOM_DOC_DIR ${CMAKE_INSTALL_PREFIX}/${TESSALOOM_DOC_DESTINATION})
set(TESSALOOM_EXAMPLES_DIR ${CMAKE_INSTALL_PREFIX}/${TESSALOOM_EXAMPLES_DESTINATION})

install(TARGETS tessaloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# 3dotool's module of outside libraries in a folder of the package's own, where the installed
# tool's run path points; one level below lib/tessaloom, so that the package does not run
# ldconfig for it, which only looks for libraries that programs link.
set(TESSALOOM_MODULE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/tessaloom/modules)
install(TARGETS 3dotool_outside LIBRARY DESTINATION ${TESSALOOM_MODULE_DESTINATION})
file(RELATIVE_PATH moduleFromTool ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TESSALOOM_MODULE_DESTINATION})
# The installed tool is a build of its own, its run path pointing there (the build's points
# beside it); it waits in the build folder's installed/, where nothing runs it.
tessaloom_tool(3dotool_installed "$ORIGIN/${moduleFromTool}")
set_target_properties(3dotool_installed PROPERTIES OUTPUT_NAME 3dotool
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/installed)
install(TARGETS 3dotool_installed RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages name the installed folders, so they are written when the prefix is known: at
# install time (CPack installs under /usr whatever the build's prefix), compressed as
# distributions keep them. The build's own copies, for man -l, name the build's prefix.
foreach(page tessaloom 3dotool)
  configure_file(${PROJECT_SOURCE_DIR}/docs/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
endforeach()
install(CODE "
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(TESSALOOM_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(TESSALOOM_WORK_DIR \"${PROJECT_BINARY_DIR}/man/installed\")
  set(TESSALOOM_DOC_DESTINATION ${TESSALOOM_DOC_DESTINATION})
  set(TESSALOOM_EXAMPLES_DESTINATION ${TESSALOOM_EXAMPLES_DESTINATION})
  set(TESSALOOM_MAN_DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_man_pages.cmake\")")
install(FILES desktop/tessaloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/tessaloom.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# File managers draw object files by their look through 3dotool thumbnail.
install(FILES desktop/tessaloom.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
foreach(size 48 128 192 256 512)
  install(FILES desktop/icons/${size}x${size}/apps/tessaloom.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${TESSALOOM_EXAMPLE_OBJECTS} DESTINATION ${TESSALOOM_EXAMPLES_DESTINATION})
install(FILES ${TESSALOOM_EXAMPLE_SOURCES} DESTINATION ${TESSALOOM_EXAMPLES_DESTINATION}/sources)

install(FILES docs/MANUAL.md docs/viewer.png LICENSE LICENSE.fonts
        DESTINATION ${TESSALOOM_DOC_DESTINATION})
