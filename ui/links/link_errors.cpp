// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/link_errors.h"

#include <array>

namespace {

struct LinkError {
    int code;
    const char* text;
};

constexpr std::array<LinkError, 13> kLinkErrors{{
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
}};

}  // namespace

QString LinkErrorText(int code) {
    for (const LinkError& error : kLinkErrors) {
        if (error.code == code)
            return QString::fromLatin1(error.text);
    }
    return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
}

QString OpenErrorMessage(int code) {
    return QStringLiteral("Unable to open hyperlink:\n\n") + LinkErrorText(code);
}
