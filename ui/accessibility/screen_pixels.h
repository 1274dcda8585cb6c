// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a screen reader is told a control lies: in the screen's own
// pixels, which it moves the pointer and clicks by.
//
// Qt 6.4's AT-SPI bridge reports an interface's rect() as it is, in Qt's
// logical pixels: at a device pixel ratio of 2 every extent was half the
// real one, and a screen reader's click landed outside the window. Seen
// in 6.4.2, no bug number known. Up to 6.4 the rects of the interfaces
// below, and those of the pictures, buttons and menu items of the
// dialogs, are given in the screen's pixels; on a later Qt the test
// ui.ScreenPixels.ExtentsOnATSPI tells whether the bridge does it itself
// and this can go.

#include <QRect>

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// logical, global in Qt's pixels, in the pixels of widget's screen; as
// it is from Qt 6.5 on.
QRect ScreenPixels(const QRect& logical, const QWidget* widget);

// An accessibility factory (QAccessible::installFactory) for the dialogs'
// own windows, their client area and their labels, which Qt's interfaces
// would report in its logical pixels; nullptr for any other object and
// from Qt 6.5 on.
QAccessibleInterface* ScreenPixelsAccessible(const QString& className, QObject* object);
