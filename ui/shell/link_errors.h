// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The failure codes of opening a link; a code above 32 means it opened.
namespace link_codes {

inline constexpr int kOutOfResources = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kAccessDenied = 5;
inline constexpr int kAssociationIncomplete = 27;
inline constexpr int kNoAssociation = 31;
inline constexpr int kOpened = 33;

inline bool Opened(int code) {
    return code > 32;
}

}  // namespace link_codes

// The text for a failure code; codes without a text of their own give
// "Unknown Error (code) occurred.".
QString LinkErrorText(int code);

// The whole text of the box that reports a failed open.
QString OpenErrorMessage(int code);
