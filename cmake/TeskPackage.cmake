# The Debian package (scripts/package): CPack's DEB generator packs what
# `cmake --install` lays out, under /usr. The dependencies are computed by
# dpkg-shlibdeps from the programs' libraries; the programs are stripped.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesk-mapedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "map editor of an isometric real-time strategy game")
set(CPACK_PACKAGE_DESCRIPTION
    "A level designer creates or opens a map, raises and lowers hills on a grid of
diamond-shaped cells in two tile sets, paints single square tiles, places
trees, ramps, resource fields and the start positions of eight players, checks
the walk map, altitude map, grid and mini-map, and saves the map as a set of
five files.

The package also holds tesk-map, which renders, checks, describes, creates,
analyses and compares map sets on the command line with the editor's own
code, the git difftool tesk-map-difftool, a thumbnailer for file managers and
three example maps.")

set(TESK_PACKAGE_MAINTAINER "Tesk Map Editor developers <tesk-mapedit@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin: without it the editor runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)

# The package test packs the programs of this build tree, so it runs in the
# normal build only: a sanitizer build's programs are not what users install.
if(TESK_BUILD_TESTS AND NOT TESK_SANITIZE)
  add_test(NAME package_deb_unpacked_runs
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package/package_test.sh ${CMAKE_SOURCE_DIR}
                   ${CMAKE_BINARY_DIR})
  set_tests_properties(package_deb_unpacked_runs PROPERTIES TIMEOUT 300)
endif()
