// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strings/strings.h"

namespace res {

const char* const kChangeLog =
    "1 November 2001: version 0.2\r\n"
    "Changes:\r\n"
    "* Bugs with displaying player's cards are fixed.\r\n"
    "* Added: this history, hyperlinks in \"about\" window, 'new game' menu and new icon. \r\n"
    "* Computer became smarter.\r\n"
    "* Player's cards are sorted\r\n"
    "* Buttons disabling bug is fixed.\r\n"
    "\r\n"
    "30 October 2001: version 0.1";

}  // namespace res
