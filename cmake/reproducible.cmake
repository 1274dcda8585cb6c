# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of one commit give the same files, wherever they are built.

# Every date a build writes is the date of its commit: SOURCE_DATE_EPOCH
# when the caller sets it (dpkg-buildpackage sets the changelog's), else the
# time of the last commit. Read when configuring.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TARVO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE TARVO_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    # A new commit configures again, so the dates follow it.
    execute_process(
      COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE git_dir
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
  endif()
  if(NOT TARVO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    string(TIMESTAMP TARVO_SOURCE_DATE_EPOCH "%s" UTC)
    message(WARNING "No SOURCE_DATE_EPOCH and no git history: the package dates from now")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${TARVO_SOURCE_DATE_EPOCH})
endif()
string(TIMESTAMP TARVO_SOURCE_DATE "%Y-%m-%d" UTC)

# No build path in the program, its debug information or its build id.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# moc includes each header by its path below an include folder, not by a
# path relative to the build folder, which depends on where that lies.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
