// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/svg_pixels.h"

#include <QImageReader>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Renders SVG files to pixels, packs the pixels into bytes and turns the bytes back into an image.
// PixelBytes converts to kFormat before it packs and PixelImage reads the bytes as kFormat without
// a check, so the format and the header length must change for both together. PixelName gives the
// name that goes with such bytes.
constexpr qint64 kHeader = 8;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

}  // namespace

// Through Qt's SVG image plugin, which Qt loads at the first render: a
// start at ratio 1 renders nothing and so loads no SVG code at all.
QImage RenderSvg(const QString& path, QSize size, qreal ratio) {
    QImageReader reader(path, "svg");
    const QSize logical = size.isValid() ? size : reader.size();
    // A file whose size cannot be read gives an invalid size, which counts as empty and ends here.
    if (logical.isEmpty()) return {};
    reader.setScaledSize(logical * ratio);
    QImage image = reader.read().convertToFormat(kFormat);
    image.setDevicePixelRatio(ratio);
    return image;
}

QByteArray PixelBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(kFormat);
    const qint64 row = qint64(pixels.width()) * 4;
    // A 2 x 3 image takes 8 + 8 * 3 = 32 bytes.
    QByteArray bytes(kHeader + row * pixels.height(), Qt::Uninitialized);
    qToLittleEndian<std::uint32_t>(pixels.width(), bytes.data());
    qToLittleEndian<std::uint32_t>(pixels.height(), bytes.data() + 4);
    // Row by row, because a QImage's rows may lie further apart than width * 4.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bytes.data() + kHeader + y * row, pixels.constScanLine(y), row);
    return bytes;
}

QImage PixelImage(QByteArray bytes) {
    const qint64 size = bytes.size();
    if (size < kHeader) return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 width = qFromLittleEndian<std::uint32_t>(data);
    const qint64 height = qFromLittleEndian<std::uint32_t>(data + 4);
    // The 65535 limit keeps width * 4 within int and the whole product within qint64.
    if (width == 0 || height == 0 || width > 65535 || height > 65535 || size != kHeader + width * height * 4)
        return {};
    const uchar* pixels = data + kHeader;
    // Qt reads the pixels as 32-bit words.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0)
        return QImage(pixels, int(width), int(height), int(width * 4), kFormat).copy();
    // Moving the array leaves its buffer where it is, so pixels stays valid until the image's
    // cleanup deletes held.
    auto* held = new QByteArray(std::move(bytes));
    return QImage(
        pixels, int(width), int(height), int(width * 4), kFormat,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, held);
}

// 175.svg at 69 x 94 becomes 175-69x94.raw, and at an invalid size 175.raw.
QString PixelName(const QString& svgName, QSize size) {
    QString name = svgName;
    name.chop(4);  // ".svg"
    if (size.isValid()) name += QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    return name + QStringLiteral(".raw");
}
