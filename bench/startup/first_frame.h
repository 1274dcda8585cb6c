// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start-up probes: a program built with the same code as the one measured,
// which reports its resident memory at its first painted frame and ends
// there. With "--new-games N" it first starts N new games through the
// table's menu and reports the memory after the first and after the last.

#include <QApplication>

void ReportAtFirstFrame(QApplication& app, int argc, char** argv);
