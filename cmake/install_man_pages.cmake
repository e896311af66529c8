# Run by `cmake --install` (and CPack): writes the manual pages with the folders under the prefix
# being installed to, compresses them (-n: no name or time, the same bytes every time) and
# installs them. Set by the caller: PROJECT_VERSION, TESSALOOM_SOURCE_DIR, TESSALOOM_WORK_DIR and
# the destinations relative to the prefix.
set(TESSALOOM_DOC_DIR "${CMAKE_INSTALL_PREFIX}/${TESSALOOM_DOC_DESTINATION}")
set(TESSALOOM_EXAMPLES_DIR "${CMAKE_INSTALL_PREFIX}/${TESSALOOM_EXAMPLES_DESTINATION}")
foreach(page tessaloom 3dotool)
  set(written "${TESSALOOM_WORK_DIR}/${page}.1")
  configure_file("${TESSALOOM_SOURCE_DIR}/docs/${page}.1.in" "${written}" @ONLY)
  execute_process(COMMAND gzip -9nf "${written}" COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL "${written}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TESSALOOM_MAN_DESTINATION}")
endforeach()
