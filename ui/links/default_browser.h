// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

// The desktop entry file of the default web browser, looked up the way the
// desktop does: the [Default Applications] of the mimeapps.list files under
// the XDG config and data folders, for x-scheme-handler/http and then
// text/html, resolved against the applications folders under the XDG data
// folders. nullopt when no listed entry is installed.
std::optional<QString> DefaultBrowserEntry();
