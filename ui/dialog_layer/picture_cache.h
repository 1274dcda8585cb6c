// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The compiled-in pictures by their resource number, rendered once per
// size and device pixel ratio and shared: every caller gets an implicitly
// shared copy of the one rendered pixmap. Card pictures and backs are
// ":/pictures/<number>.svg", icons ":/pictures/icon-<number>.svg".

#include <QIcon>
#include <QPixmap>

bool PictureExists(int number);
// The picture at its own logical size; a null pixmap when there is no such
// picture.
QPixmap PicturePixmap(int number, qreal devicePixelRatio);
// The icon drawn size x size logical pixels.
QPixmap IconPixmap(int number, int size, qreal devicePixelRatio);
// The icon for a window's title bar and task bar, made of these sizes.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};
QIcon WindowIcon(int number);

