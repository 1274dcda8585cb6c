// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_cache.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QResource>

#include <algorithm>
#include <utility>
#include <vector>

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

// Kept pixels unpacked until the next game, by where the resource lies: a
// picture shown in two places (the back on the table and on the trash) is
// unpacked once. A game shows at most its 38 pictures, and the room for them
// stays from game to game.
struct UnpackedPixels {
    const uchar* kept;
    QPixmap pixmap;
};

std::vector<UnpackedPixels>& Unpacked() {
    static std::vector<UnpackedPixels> unpacked = [] {
        std::vector<UnpackedPixels> room;
        room.reserve(64);
        return room;
    }();
    return unpacked;
}

QPixmap Unpack(const QResource& kept) {
    std::vector<UnpackedPixels>& unpacked = Unpacked();
    const auto found = std::find_if(unpacked.begin(), unpacked.end(),
                                    [&](const UnpackedPixels& pixels) { return pixels.kept == kept.data(); });
    if (found != unpacked.end()) return found->pixmap;
    const QPixmap pixmap = AsPixmap(PixelImage(kept.uncompressedData()));
    unpacked.push_back({kept.data(), pixmap});
    return pixmap;
}

// SVG renders are dear, and cached.
QPixmap Rendered(const QString& path, QSize size, qreal ratio) {
    if (ratio == 1.0) {
        if (const QResource kept = Kept(path, size); kept.isValid()) return Unpack(kept);
    }
    const QString key = CacheKey(path, size, ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = AsPixmap(RenderSvg(path, size, ratio));
    if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

void ForgetUnpackedPixels() {
    Unpacked().clear();
}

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
