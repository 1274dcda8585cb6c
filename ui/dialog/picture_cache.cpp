/*
 * Turns numbered SVG pictures into pixmaps and icons. The pixmap calls build a path, then share
 * one routine that looks in QPixmapCache first and renders only on a miss. A picture that is
 * missing or invalid gives a null pixmap, which is not cached, so the next call tries again.
 */
#include "picture_cache.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "pictures.h"

namespace {

QString CardPath(int number) {
    return QStringLiteral(":/pictures/%1.svg").arg(number);
}

QString IconPath(int number) {
    return QStringLiteral(":/pictures/icon-%1.svg").arg(number);
}

// The cache keys on path, size and ratio, so a window on a 2x screen and
// one at 1x never share a pixmap of the wrong sharpness.
QPixmap Rendered(const QString& path, QSize size, qreal ratio) {
    InitPictures();
    const QString key = QStringLiteral("tarvo%1/%2x%3@%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // An invalid size, as PicturePixmap passes, means the SVG's own default size. A 16 by 16 icon
    // at ratio 2 gets 32 by 32 pixels.
    const QSize logical = size.isValid() ? size : renderer.defaultSize();
    pixmap = QPixmap(logical * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // Set before the insert, so a cached copy carries its ratio too.
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

bool PictureExists(int number) {
    InitPictures();
    return QFile::exists(CardPath(number));
}

QPixmap PicturePixmap(int number, qreal devicePixelRatio) {
    return Rendered(CardPath(number), QSize(), devicePixelRatio);
}

QPixmap IconPixmap(int number, int size, qreal devicePixelRatio) {
    return Rendered(IconPath(number), QSize(size, size), devicePixelRatio);
}

QIcon WindowIcon(int number) {
    InitPictures();
    return QIcon(IconPath(number));
}
