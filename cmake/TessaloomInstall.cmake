# What `cmake --install` puts where: the two programs, their manual pages, the desktop entry with
# its file type and icon, the example objects and the documentation.

include(GNUInstallDirs)
set(TESSALOOM_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaloom)
set(TESSALOOM_EXAMPLES_DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaloom/examples)
# As the manual pages name them.
set(TESSALOOM_DOC_DIR ${CMAKE_INSTALL_PREFIX}/${TESSALOOM_DOC_DESTINATION})
set(TESSALOOM_EXAMPLES_DIR ${CMAKE_INSTALL_PREFIX}/${TESSALOOM_EXAMPLES_DESTINATION})

install(TARGETS tessaloom 3dotool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages, compressed as distributions keep them (-n: no name or time, the same bytes
# every build).
set(manPages "")
foreach(page tessaloom 3dotool)
  configure_file(${CMAKE_SOURCE_DIR}/docs/${page}.1.in ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.1.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/man/${page}.1
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page}.1
    VERBATIM)
  list(APPEND manPages ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${manPages})
install(FILES ${manPages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES desktop/tessaloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/tessaloom.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 48 128 256)
  install(FILES desktop/icons/${size}x${size}/apps/tessaloom.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

file(GLOB exampleObjects CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.3do)
install(FILES ${exampleObjects} DESTINATION ${TESSALOOM_EXAMPLES_DESTINATION})
file(GLOB exampleSources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/sources/*.obj)
install(FILES ${exampleSources} DESTINATION ${TESSALOOM_EXAMPLES_DESTINATION}/sources)

install(FILES docs/MANUAL.md docs/viewer.png LICENSE LICENSE.fonts
        DESTINATION ${TESSALOOM_DOC_DESTINATION})
