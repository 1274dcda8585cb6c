// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's file version as the build wrote it, "1.0.0.1".
QString VersionText();
