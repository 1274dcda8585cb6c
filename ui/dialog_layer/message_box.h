// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's message box, a program window (program_window.h) run
// modally: the application's name as caption, the text as plain text and
// a single OK button. Returns when
// the box has been closed, whichever way. spoken, when given, is what a
// screen reader hears for text: the same words with nothing read as a
// letter.

#include <QString>

class QWidget;

enum class MessageIcon { None, Warning };

void ShowMessageBox(QWidget* owner, const QString& text, MessageIcon icon = MessageIcon::None,
                    const QString& spoken = {});
