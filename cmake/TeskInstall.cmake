# What `cmake --install` lays out, as a distribution installs it: the
# programs in <bindir>, their data (the generated artwork, the example maps)
# in <datadir>/tesk-mapedit, where they find it from their own location; the
# desktop entry, the icons, the map MIME type with its icon, the thumbnailer
# and the AppStream metainfo, all named by the one application ID; the
# manual pages and the package's documents.

# The application ID: the desktop entry's name, the metainfo's ID and the
# icon's name.
set(TESK_APP_ID io.github.teskmapedit.TeskMapEditor)
set(TESK_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tesk-mapedit)

# The programs look for their data at ../share/tesk-mapedit from their own
# folder (platform/artwork_root.h).
file(RELATIVE_PATH TESK_DATA_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TESK_DATA_DIR})
if(NOT TESK_DATA_FROM_BIN STREQUAL "../share/tesk-mapedit")
  message(FATAL_ERROR "The programs find their data at ../share/tesk-mapedit from their own "
                      "folder; this install layout puts it at ${TESK_DATA_FROM_BIN}")
endif()

target_compile_definitions(tesk-mapedit PRIVATE TESK_VERSION="${PROJECT_VERSION}"
                                                TESK_APP_ID="${TESK_APP_ID}")
install(TARGETS tesk-mapedit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The difftool of map sets in git, as the name the package gives it.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/map-difftool DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME tesk-map-difftool)
# The merge driver and the mergetool of map sets: one script, which acts by
# the name it is run under.
foreach(name tesk-map-mergedriver tesk-map-mergetool)
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/map-mergetool DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME ${name})
endforeach()

set(TESK_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/app/desktop/tesk-mapedit.desktop.in
               ${TESK_DESKTOP_DIR}/${TESK_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tesk-mapedit.metainfo.xml.in
               ${TESK_DESKTOP_DIR}/${TESK_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tesk-mapedit.thumbnailer.in
               ${TESK_DESKTOP_DIR}/${TESK_APP_ID}.thumbnailer @ONLY)
install(FILES ${TESK_DESKTOP_DIR}/${TESK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESK_DESKTOP_DIR}/${TESK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TESK_DESKTOP_DIR}/${TESK_APP_ID}.thumbnailer
        DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tesk-mapedit-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tesk-mapedit.xml)
# The scalable icons; tools/icon draws the fixed sizes.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tesk-mapedit.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TESK_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/application-x-tesk-map.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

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
  # The editor's page takes its menu and keys from the program (app/manpage).
  add_subdirectory(${CMAKE_SOURCE_DIR}/app/manpage ${CMAKE_BINARY_DIR}/app/manpage)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/tesk-mapedit.1.scd
    COMMAND tesk-manpage ${CMAKE_SOURCE_DIR}/packaging/tesk-mapedit.1.scd.in
            ${CMAKE_BINARY_DIR}/man/tesk-mapedit.1.scd
    DEPENDS tesk-manpage ${CMAKE_SOURCE_DIR}/packaging/tesk-mapedit.1.scd.in
    COMMENT "Writing the editor's manual page"
    VERBATIM)
  foreach(page tesk-mapedit.1 tesk-map.1 tesk-map-difftool.1 tesk-map-mergetool.1)
    set(source ${CMAKE_SOURCE_DIR}/packaging/${page}.scd)
    if(page STREQUAL "tesk-mapedit.1")
      set(source ${CMAKE_BINARY_DIR}/man/${page}.scd)
    endif()
    tesk_compressed_doc(${CMAKE_BINARY_DIR}/man/${page}.gz ${source})
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  # One page for the two names of the merge script.
  install(FILES ${CMAKE_BINARY_DIR}/man/tesk-map-mergetool.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME tesk-map-mergedriver.1.gz)
else()
  message(STATUS "scdoc not found: the manual pages are not built (scripts/setup installs it)")
endif()
add_custom_target(tesk-docs ALL DEPENDS ${TESK_COMPRESSED_DOCS})

# The artwork tree is installed by tools/artgen, which makes it; the fixed
# icon sizes by tools/icon.

# The example maps, generated at build time by tesk-map generate with fixed
# seeds (scripts/make-example-maps) and checked by tesk-map check; installed
# under <datadir>/tesk-mapedit/examples.
set(TESK_EXAMPLES_DIR ${CMAKE_BINARY_DIR}/examples)
set(TESK_EXAMPLES_STAMP ${TESK_EXAMPLES_DIR}/examples.stamp)
add_custom_command(
  OUTPUT ${TESK_EXAMPLES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TESK_EXAMPLES_DIR}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-example-maps $<TARGET_FILE:tesk-map> ${TESK_EXAMPLES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${TESK_EXAMPLES_STAMP}
  DEPENDS tesk-map tesk-artwork ${CMAKE_SOURCE_DIR}/scripts/make-example-maps
  COMMENT "Making the example maps"
  VERBATIM)
add_custom_target(tesk-examples ALL DEPENDS ${TESK_EXAMPLES_STAMP})

install(DIRECTORY ${TESK_EXAMPLES_DIR}/ DESTINATION ${TESK_DATA_DIR}/examples
        FILES_MATCHING PATTERN "*.terrain" PATTERN "*.isotiles" PATTERN "*.doads"
                       PATTERN "*.resources" PATTERN "*.players")
