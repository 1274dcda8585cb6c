#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build tree into a folder and prints the
# package's path. Usage: make_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
cpack --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
ls "$2"/*.deb
