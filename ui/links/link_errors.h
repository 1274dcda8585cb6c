// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The text for a failure code (ErrorCode of a LinkOutcome); codes without
// a text of their own give "Unknown Error (code) occurred.".
QString LinkErrorText(int code);

// The whole text of the box that reports a failed open.
QString OpenErrorMessage(int code);
