// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What became of opening a link. A failure's value is the code of its
// error text.
enum class LinkOutcome {
    Opened = -1,
    OutOfResources = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    BadFormat = 11,
    AssociationIncomplete = 27,
    NoAssociation = 31,
};

inline int ErrorCode(LinkOutcome failure) {
    return static_cast<int>(failure);
}
