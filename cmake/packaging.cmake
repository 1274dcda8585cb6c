# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation of the program and its Debian package.
include(GNUInstallDirs)

install(TARGETS tarvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Card game against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvo is a desktop card game in which one person plays against the computer with a 36-card deck.")
set(CPACK_PACKAGE_CONTACT "Tarvo developers <tarvo@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Links are opened through the desktop's own handler.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_STRIP_FILES ON)
include(CPack)
