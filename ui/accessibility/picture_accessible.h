// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of a picture place: a graphic with the
// place's name and description and, for a place that reports clicks, the
// press action, which clicks it.

#include <QString>

class QAccessibleInterface;
class QObject;

// An accessibility factory (QAccessible::installFactory): the interface of
// a CPictureCtrl, nullptr for any other object.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object);
