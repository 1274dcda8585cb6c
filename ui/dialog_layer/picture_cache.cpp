// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/picture_cache.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QResource>

#include "ui/dialog_layer/svg_pixels.h"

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

// At ratio 1 the pixels the build kept, which are those RenderSvg makes;
// at any other ratio a render of the SVG.
QImage Render(const QString& path, QSize size, qreal ratio) {
    if (ratio == 1.0) {
        const QResource kept(QStringLiteral(":/pixels/") + PixelName(QFileInfo(path).fileName(), size));
        if (kept.isValid() && kept.compressionAlgorithm() == QResource::NoCompression)
            return PixelImage(kept.data(), kept.size());
    }
    return RenderSvg(path, size, ratio);
}

QPixmap Rendered(const QString& path, QSize size, qreal ratio) {
    const QString key = CacheKey(path, size, ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Taken as it is: Qt would otherwise read every pixel of an opaque
    // picture to drop its alpha, copying kept pixels it could show in place.
    pixmap = QPixmap::fromImage(Render(path, size, ratio), Qt::NoOpaqueDetection);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

// Asked of the resource itself: a file lookup would take the resource
// file engine's longer way, 38 times a game.
bool PictureExists(int number) {
    return QResource(CardPath(number)).isValid();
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
