// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether fontconfig's cache is valid: where it is not, every program that
// shows text scans the fonts again at start, 150 ms to a second a run,
// which would swamp what is measured.

#include <string>
#include <vector>

// The font folders of fontconfig's configuration, and their subfolders,
// that have no valid cache.
std::vector<std::string> FontFoldersWithoutValidCache();
