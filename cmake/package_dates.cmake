# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it packs: the times of the package's members are the
# commit's, as every other date of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TARVO_SOURCE_DATE_EPOCH})
endif()
