// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of an item of a dialog's menu: a menu item
// with its text as name and the press action. Qt 6.4's own press triggers
// the item inside the call, so the caller waits out any dialog the command
// opens; this press is decided at once, and the command follows once the
// caller has its answer, on its way in through the dialog's checks.

#include <QString>

class QAccessibleInterface;
class QObject;

// An accessibility factory (QAccessible::installFactory): the interface of
// an item of a menu in a CDialog's menu bar, nullptr for any other object,
// the popups' own entries in the bar included.
QAccessibleInterface* MenuItemAccessible(const QString& className, QObject* object);
