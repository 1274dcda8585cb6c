// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/svg_pixels.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace {

// Renders SVG files to premultiplied 32-bit images and carries such images as raw bytes: width,
// then height, each a little-endian 32-bit number, then the rows without gaps. PixelBytes writes
// that layout and PixelImage reads it, so the two must change together.
constexpr qint64 kHeader = 8;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

}  // namespace

QImage RenderSvg(const QString& path, QSize size, qreal ratio) {
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize logical = size.isValid() ? size : renderer.defaultSize();
    // Each side is rounded to whole pixels: 25x25 at ratio 1.5 becomes 38x38.
    QImage image(logical * ratio, kFormat);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

QByteArray PixelBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(kFormat);
    const qint64 row = qint64(pixels.width()) * 4;
    QByteArray bytes(kHeader + row * pixels.height(), Qt::Uninitialized);
    qToLittleEndian<std::uint32_t>(pixels.width(), bytes.data());
    qToLittleEndian<std::uint32_t>(pixels.height(), bytes.data() + 4);
    // Row by row, since an image already in kFormat keeps its own stride.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bytes.data() + kHeader + y * row, pixels.constScanLine(y), row);
    return bytes;
}

QImage PixelImage(const uchar* data, qint64 size) {
    if (size < kHeader)
        return {};
    const qint64 width = qFromLittleEndian<std::uint32_t>(data);
    const qint64 height = qFromLittleEndian<std::uint32_t>(data + 4);
    // The size must match exactly: 2x3 pixels need 8 + 2 * 3 * 4 = 32 bytes.
    if (width == 0 || height == 0 || width > 65535 || height > 65535 || size != kHeader + width * height * 4)
        return {};
    const uchar* pixels = data + kHeader;
    // Refers to data without copying, so data must outlive the image unless the copy below is
    // taken.
    const QImage image(pixels, int(width), int(height), int(width * 4), kFormat);
    // Qt reads the pixels as 32-bit words.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0)
        return image.copy();
    return image;
}

QString PixelName(const QString& svgName, QSize size) {
    QString name = svgName;
    // Cuts four characters unchecked: "a.svg" at 16x16 gives "a-16x16.raw".
    name.chop(4);  // ".svg"
    if (size.isValid())
        name += QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    return name + QStringLiteral(".raw");
}
