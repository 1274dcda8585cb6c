// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a picture's SVG becomes pixels, and the raw form in which the build
// keeps the pixels of the pictures shown at ratio 1: rendering an SVG is
// dear at start-up, unpacking its pixels is not. The build-time tool and
// the program share this code, so the kept pixels are the ones the program
// would render.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The SVG at path rendered at size logical pixels (an invalid size: its own
// size) times ratio; a null image when path is no valid SVG.
QImage RenderSvg(const QString& path, QSize size, qreal ratio);

// The raw form: width and height as 32-bit little-endian numbers, then the
// rows of premultiplied ARGB pixels, four bytes each in the machine's order.
QByteArray PixelBytes(const QImage& image);
// An image over the raw form's pixels, holding bytes for as long as any copy
// of it lives: the pixels are not copied unless they are not aligned for
// reading as words. A null image when bytes are not of that form.
QImage PixelImage(QByteArray bytes);

// The name of the raw pixels of the SVG called svgName (its file name
// without the folder) at size logical pixels (an invalid size: its own).
QString PixelName(const QString& svgName, QSize size);
