// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_cache.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QResource>

#include <utility>

#include "render/svg_pixels.h"

namespace {

QString CardPath(int number) {
    return QStringLiteral(":/pictures/%1.svg").arg(number);
}

QString IconPath(int number) {
    return QStringLiteral(":/pictures/icon-%1.svg").arg(number);
}

// The key holds path, size and ratio, so a window on a 2x screen and one
// at 1x never share a pixmap of the wrong sharpness.
QString CacheKey(const QString& path, QSize size, qreal ratio) {
    return QStringLiteral("tarvo%1/%2x%3@%4").arg(path).arg(size.width()).arg(size.height()).arg(ratio);
}

// The pixels the build kept of the SVG at path, at size and ratio 1: those
// RenderSvg makes.
QResource Kept(const QString& path, QSize size) {
    return QResource(QStringLiteral(":/pixels/") + PixelName(QFileInfo(path).fileName(), size));
}

// Taken as it is: Qt would otherwise read every pixel of an opaque picture
// to drop its alpha, and copy them.
QPixmap AsPixmap(QImage image) {
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

// Kept pixels are taken anew at every ask, and so are held only by what
// shows them: a cache would come to hold every card unpacked. SVG renders
// are dear, and cached.
QPixmap Rendered(const QString& path, QSize size, qreal ratio) {
    if (ratio == 1.0) {
        if (const QResource kept = Kept(path, size); kept.isValid())
            return AsPixmap(PixelImage(kept.uncompressedData()));
    }
    const QString key = CacheKey(path, size, ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = AsPixmap(RenderSvg(path, size, ratio));
    if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

// Asked of the resource itself: a file lookup would take the resource
// file engine's longer way, 38 times a game.
bool PictureExists(int number) {
    return QResource(CardPath(number)).isValid();
}

bool PixelsKept(int number, qreal devicePixelRatio) {
    return devicePixelRatio == 1.0 && Kept(CardPath(number), QSize()).isValid();
}

QPixmap PicturePixmap(int number, qreal devicePixelRatio) {
    return Rendered(CardPath(number), QSize(), devicePixelRatio);
}

QPixmap IconPixmap(int number, int size, qreal devicePixelRatio) {
    return Rendered(IconPath(number), QSize(size, size), devicePixelRatio);
}

// Made of a few rendered sizes: an SVG icon would be drawn again at every
// size the window system asks for, each time a window is shown.
QIcon WindowIcon(int number) {
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addPixmap(IconPixmap(number, size, 1.0));
    return icon;
}
