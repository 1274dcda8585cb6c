# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation of the program and its manual page. The Debian package is
# built from debian/ by dpkg-buildpackage, whose helpers strip, compress and
# add the changelog and copyright.
include(GNUInstallDirs)

# Games live in games/ under the prefix, on Debian /usr/games or
# /usr/local/games, both on its default PATH.
install(TARGETS tarvo RUNTIME DESTINATION games)
install(FILES res/man/tarvo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
