// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class CGameApp;

// The program's start, up to its application, in one call; the start_up_*
// files hold its steps. It answers the command line (--help, --version, a
// mistake: the program then ends with that status); refuses in one line,
// with status 1, a start that cannot succeed here (a stack, descriptors or
// memory too small, a font configuration or X authority file that is no
// file, a scale no screen can show); leaves out the buses and the session
// manager that would hold the start, each left out with a line; fits Qt's
// threads to the memory check and loads fontconfig's configuration; and
// makes the application with Qt's messages held, so that a platform that
// does not start is named in one line too. The lines are in English: they
// come before any translation is installed. Call it first, before any
// thread starts; argc and argv as main has them, which the application
// keeps.
std::unique_ptr<CGameApp> StartUp(int& argc, char** argv);
