// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/picture_cache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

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

QImage Render(const QString& path, QSize size, qreal ratio) {
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize logical = size.isValid() ? size : renderer.defaultSize();
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap Rendered(const QString& path, QSize size, qreal ratio) {
    const QString key = CacheKey(path, size, ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(Render(path, size, ratio));
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

bool PictureExists(int number) {
    return QFile::exists(CardPath(number));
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
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(IconPixmap(number, size, 1.0));
    return icon;
}
