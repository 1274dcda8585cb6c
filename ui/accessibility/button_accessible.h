// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of a dialog's push button: a button with
// its text as name and, while it is enabled, the press action. The press
// clicks at once or not at all (PressSoon), where Qt 6.4's own press is an
// animated click that lands 100 ms later whatever became of the button.

#include <QString>

class QAccessibleInterface;
class QObject;

// An accessibility factory (QAccessible::installFactory): the interface of
// a push button inside a CDialog, nullptr for any other object. Qt asks
// the factory installed last first, so this one comes before Qt's own.
QAccessibleInterface* ButtonAccessible(const QString& className, QObject* object);
