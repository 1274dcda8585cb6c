# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation of the program, its manual page and its documents, and its
# Debian package.
include(GNUInstallDirs)

# Games live in games/ under the prefix, on Debian /usr/games or
# /usr/local/games, both on its default PATH.
install(TARGETS tarvo RUNTIME DESTINATION games)
# A stripped install (the package's) strips as Debian does, also without
# the compilers' names and the notes that strip alone leaves in.
set(debian_strip [[
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note
              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games/tarvo"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])
string(CONFIGURE "${debian_strip}" debian_strip @ONLY)
install(CODE "${debian_strip}")

set(CPACK_PACKAGE_CONTACT "Tarvo developers <tarvo@example.org>")

# Compressed as Debian wants its manual pages and changelogs: at the highest
# level, without the name and time of the uncompressed file.
function(tarvo_gzip source name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${name}_gz ALL DEPENDS ${copy}.gz)
endfunction()

tarvo_gzip(${PROJECT_SOURCE_DIR}/res/man/tarvo.6 tarvo.6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# A native package: its changelog is changelog.gz, its one entry the version
# of project() at the date of the commit.
string(TIMESTAMP TARVO_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(res/package/changelog.in package/changelog @ONLY)
tarvo_gzip(${CMAKE_CURRENT_BINARY_DIR}/package/changelog changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz res/package/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game against the computer")
set(CPACK_PACKAGE_DESCRIPTION [[
Tarvo is a card game for one person against the computer at a table
window, played with a 36-card deck. The bottom card of the shuffled deck
is turned up, and its suit is trump for the whole game.

The side that leads lays cards, and the other side beats each one with a
higher card of the same suit or with a trump, or takes the table. Whoever
runs out of cards when the deck is gone wins.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarvo.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's SVG image plugin renders the pictures at ratios other than 1; it is
# loaded at run time, so no library dependency finds it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
# Links are opened through the desktop's own handler; on Wayland the game
# runs natively instead of through XWayland; Qt's own texts (a message box's
# buttons) follow the game's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_dates.cmake)
include(CPack)
