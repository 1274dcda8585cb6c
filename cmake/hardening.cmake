# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# A release build is hardened as Debian hardens its packages: with the flags
# dpkg-buildflags gives when every hardening feature is asked for, so that
# they follow Debian's choice instead of a copy of it. The sanitizer and
# fuzzer builds keep their own flags, and a debug build, for which
# _FORTIFY_SOURCE needs the optimisation it does not have, goes without.
option(TARVO_HARDENING "Build with Debian's hardening flags (release builds)" ON)
if(NOT TARVO_HARDENING OR TARVO_SANITIZE OR TARVO_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
find_program(TARVO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TARVO_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "No dpkg-buildflags: install dpkg-dev, or configure with -DTARVO_HARDENING=OFF")
endif()

# Usage: tarvo_buildflags(KIND VARIABLE), KIND one of CPPFLAGS, CXXFLAGS, LDFLAGS.
# The build type chooses optimisation and debug information, and
# reproducible.cmake maps the build's paths, so those flags are left out.
function(tarvo_buildflags kind variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${TARVO_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*)$")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

tarvo_buildflags(CPPFLAGS cppflags)
tarvo_buildflags(CXXFLAGS cxxflags)
tarvo_buildflags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
set(TARVO_HARDENED ON)
string(JOIN " " shown ${cppflags} ${cxxflags} ${ldflags})
message(STATUS "Hardened as dpkg-buildflags says: ${shown}")
