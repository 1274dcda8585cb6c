// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPixmap;
class QString;

// The picture a pixmap shows, told by its pixels: the number it was
// rendered from, 0 for none, -1 for a picture that is none of ours.
int PictureNumberIn(const QPixmap& pixmap);

// The number of the picture that PictureName calls name; 0 if none.
int PictureNumberNamed(const QString& name);
