// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The compiled-in pictures by their resource number. Card pictures and
// backs are ":/pictures/<number>.svg", icons ":/pictures/icon-<number>.svg".
// The build kept the pixels of what the window shows at ratio 1 (those of
// the cards packed), unpacked once until ForgetUnpackedPixels. Any other
// size or ratio is rendered once and shared: every caller gets an
// implicitly shared copy of the one rendered pixmap.

#include <QIcon>
#include <QPixmap>

bool PictureExists(int number);
// Whether the picture's pixels at this ratio are kept ones, which take a
// moment to unpack, rather than a render of its SVG.
bool PixelsKept(int number, qreal devicePixelRatio);
// The picture at its own logical size; a null pixmap when there is no such
// picture.
QPixmap PicturePixmap(int number, qreal devicePixelRatio);
// The icon drawn size x size logical pixels.
QPixmap IconPixmap(int number, int size, qreal devicePixelRatio);
// Kept pixels are unpacked anew from now on: what shows them keeps those
// unpacked before. Each game forgets them, so that no card stays unpacked
// once the game that showed it is over.
void ForgetUnpackedPixels();
// The icon for a window's title bar and task bar, made of these sizes.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};
QIcon WindowIcon(int number);
