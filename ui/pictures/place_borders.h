// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The borders of a picture place, ring by ring as its styles ask. Each
// ring has the pixels the style gives a QFrame of the same shape, at every
// device pixel ratio, but is filled as a few rectangles: a window of
// thirty places draws its borders in a third of the time the style takes.

class QPainter;
class QPalette;
class QSize;

// On each side, in device-independent pixels.
int BorderWidth(unsigned styles);

// Around a place of size, in colours of palette, on painter's device.
void DrawBorders(QPainter& painter, QSize size, unsigned styles, const QPalette& palette);
