# The installed editor keeps the build tree's layout: the program in bin/
# one level below the artwork, here <libdir>/tesk-mapedit/bin, so that it
# finds ..\BITMAPS and the other asset folders from its working directory.
# A launcher in <bindir> starts it from there; the desktop entry and the
# icons make it a program of the desktop.

install(TARGETS tesk-mapedit RUNTIME DESTINATION ${TESK_INSTALL_ROOT}/bin)

file(RELATIVE_PATH TESK_LIBEXEC_RELATIVE ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TESK_INSTALL_ROOT}/bin)
configure_file(${CMAKE_SOURCE_DIR}/app/desktop/tesk-mapedit.in
               ${CMAKE_BINARY_DIR}/launcher/tesk-mapedit @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/tesk-mapedit DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/tesk-mapedit.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The artwork tree beside bin/ is installed by tools/artgen, which makes it.
