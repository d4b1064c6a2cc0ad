# The Debian package (scripts/package runs `cpack -G DEB` in a Release build of its own).
# Its dependencies on shared libraries come from the binaries (dpkg-shlibdeps); what the
# binaries load at run time without linking it is named here.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "PELORIN WORKS")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Second Life sculpted prims")
# The long description, in lines short enough for the control file.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ORVANE shapes the grid of vertices that a Second Life sculpt map carries in\n"
       "its colours, in modelling modes for bodies of revolution, extrusions, bent\n"
       "tubes, hoops and free clay, and shows it as a textured 3D mesh. It reads\n"
       "and writes TGA and PNG sculpt maps, OBJ meshes and its mode texts, and its\n"
       "command line converts, checks and renders many maps at once.")
set(ORVANE_MAINTAINER "PELORIN WORKS <orvane@example.org>" CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT ${ORVANE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_PROJECT_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 platform plugin, Mesa's OpenGL drivers and its surfaceless EGL (render with no
# display) are loaded by name, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1-mesa-dri, libegl-mesa0")
# A 3D mouse works through spacenavd when it runs.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS spacenavd)
include(CPack)
