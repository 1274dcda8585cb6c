// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What a window that opened over the table is: a message box by its text,
// else "History" or "About", else its class.
QString WhatIs(QWidget* window);
