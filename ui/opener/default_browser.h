// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

// The desktop entry file of the default web browser, looked up the way the
// desktop does: the [Default Applications] of the mimeapps.list files under
// the XDG config and data folders, for x-scheme-handler/http and then
// text/html, resolved against the applications folders under the XDG data
// folders. nullopt when no listed entry is installed. Every list taken from
// the environment or a file is cut far beyond any real desktop's, so the
// search is short whatever they hold.
std::optional<QString> DefaultBrowserEntry();
