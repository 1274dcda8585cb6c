// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Before the application is made: no display unless the caller chose one
// (test discovery runs a program outside the tests' environment), and the
// offscreen platform's notices of what it cannot do kept out of the
// output (every other message goes through), menu bars inside their
// windows as the program's main sets it.
void PrepareOffscreen();
