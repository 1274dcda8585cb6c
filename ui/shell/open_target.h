// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Opens target with the desktop's own handler for its scheme (xdg-open)
// and, when that fails, with the default web browser. Returns a code of
// link_codes: above 32 when the target was handed on, else the failure of
// the last attempt. Programs are started with an argument list, never
// through a shell, so the target always arrives as one argument.
int OpenTarget(const QString& target);
