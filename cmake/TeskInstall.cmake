# The installed editor keeps the build tree's layout: the program in bin/
# one level below the artwork, here <libdir>/tesk-mapedit/bin, so that it
# finds ..\BITMAPS and the other asset folders from its working directory.
# A launcher in <bindir> starts it from there; the desktop entry, the icons,
# the map MIME type and the AppStream metainfo make it a program of the
# desktop; the manual pages and the package's documents go with it.

install(TARGETS tesk-mapedit RUNTIME DESTINATION ${TESK_INSTALL_ROOT}/bin)

file(RELATIVE_PATH TESK_LIBEXEC_RELATIVE ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TESK_INSTALL_ROOT}/bin)
configure_file(${CMAKE_SOURCE_DIR}/app/desktop/tesk-mapedit.in
               ${CMAKE_BINARY_DIR}/launcher/tesk-mapedit @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/tesk-mapedit DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/tesk-mapedit.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tesk-mapedit-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tesk-mapedit.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.tesk_mapedit.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages are written in scdoc's format; the build turns them into
# roff and, like the changelog, compresses them without a time stamp (gzip
# -n), as Debian's policy asks.
find_program(TESK_SCDOC scdoc)
find_program(TESK_GZIP gzip REQUIRED)
set(TESK_COMPRESSED_DOCS)
function(tesk_compressed_doc output source)
  set(command "cat")
  if(source MATCHES "\\.scd$")
    set(command "${TESK_SCDOC}")
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "\"$0\" < \"$1\" | \"$2\" -9n > \"$3\"" ${command} ${source} ${TESK_GZIP}
            ${output}
    DEPENDS ${source}
    VERBATIM)
  set(TESK_COMPRESSED_DOCS ${TESK_COMPRESSED_DOCS} ${output} PARENT_SCOPE)
endfunction()

set(TESK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tesk-mapedit)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man ${CMAKE_BINARY_DIR}/doc)
tesk_compressed_doc(${CMAKE_BINARY_DIR}/doc/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/changelog)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${TESK_DOC_DIR})
if(TESK_SCDOC)
  foreach(page tesk-mapedit.1 tesk-map.1)
    tesk_compressed_doc(${CMAKE_BINARY_DIR}/man/${page}.gz ${CMAKE_SOURCE_DIR}/packaging/${page}.scd)
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
else()
  message(STATUS "scdoc not found: the manual pages are not built (scripts/setup installs it)")
endif()
add_custom_target(tesk-docs ALL DEPENDS ${TESK_COMPRESSED_DOCS})

# The artwork tree beside bin/ is installed by tools/artgen, which makes it.
