// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of a news notice: a notification under the
// application, its news as its name.

#include <QString>

class QAccessibleInterface;
class QObject;

// An accessibility factory (QAccessible::installFactory): the interface of
// a CNewsNotice, nullptr for any other object.
QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object);
