// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/link_errors.h"

#include <QCoreApplication>

#include <array>

namespace {

// Turns the numeric code of a failed open into the translated text shown to the user. A constant
// table pairs codes with English source strings; one function looks a code up there, and the other
// wraps its result in the full message.
struct LinkError {
    int code;
    // Kept untranslated: the table is built at compile time, so translation waits until the
    // lookup.
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a string for extraction; its context must match the one
// LinkErrorText passes, or no translation is found.
constexpr std::array<LinkError, 13> kLinkErrors{{
    {0, QT_TRANSLATE_NOOP("LinkErrors", "The operating system is out\nof memory or resources.")},
    {2, QT_TRANSLATE_NOOP("LinkErrors", "The specified file was not found.")},
    {3, QT_TRANSLATE_NOOP("LinkErrors", "The specified path was not found.")},
    {5, QT_TRANSLATE_NOOP("LinkErrors", "The operating system denied\naccess to the specified file.")},
    {8, QT_TRANSLATE_NOOP("LinkErrors", "There was not enough memory to complete the operation.")},
    {11,
     QT_TRANSLATE_NOOP("LinkErrors", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).")},
    {26, QT_TRANSLATE_NOOP("LinkErrors", "A sharing violation occurred. ")},
    {27, QT_TRANSLATE_NOOP("LinkErrors", "The filename association is\nincomplete or invalid.")},
    {28, QT_TRANSLATE_NOOP("LinkErrors",
                           "The DDE transaction could not\nbe completed because the request timed out.")},
    {29, QT_TRANSLATE_NOOP("LinkErrors", "The DDE transaction failed.")},
    {30, QT_TRANSLATE_NOOP("LinkErrors",
                           "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
                           "being processed.")},
    {31, QT_TRANSLATE_NOOP("LinkErrors",
                           "There is no application associated\nwith the given filename extension.")},
    {32, QT_TRANSLATE_NOOP("LinkErrors", "The specified dynamic-link library was not found.")},
}};

}  // namespace

QString LinkErrorText(int code) {
    // Codes have gaps, so they are compared, not used as indexes.
    for (const LinkError& error : kLinkErrors) {
        if (error.code == code) return QCoreApplication::translate("LinkErrors", error.text);
    }
    // Code 4, for example, has no entry and gives "Unknown Error (4) occurred."
    return QCoreApplication::translate("LinkErrors", "Unknown Error (%1) occurred.").arg(code);
}

QString OpenErrorMessage(int code) {
    return QCoreApplication::translate("LinkErrors", "Unable to open hyperlink:\n\n%1")
        .arg(LinkErrorText(code));
}
