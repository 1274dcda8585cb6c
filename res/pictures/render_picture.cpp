// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: renders one SVG picture at ratio 1 by the program's own
// render, so that what the build makes of it is what the program would
// show. OUTPUT.raw keeps its pixels in the raw form that the program shows
// without rendering; OUTPUT.png makes an installed icon of it.
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "render/svg_pixels.h"

namespace {

bool WriteRaw(const QImage& image, const QString& path) {
    QFile out(path);
    const QByteArray bytes = PixelBytes(image);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    const QString output = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool raw = output.endsWith(QLatin1String(".raw"));
    const bool png = output.endsWith(QLatin1String(".png"));
    if ((argc != 3 && argc != 4) || (!raw && !png)) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.raw|OUTPUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Without a size, the picture's own.
    const bool sized = argc == 4;
    const int size = sized ? std::atoi(argv[3]) : 0;
    QImage image;
    if (!sized || size > 0)
        image = RenderSvg(QString::fromLocal8Bit(argv[1]), sized ? QSize(size, size) : QSize(), 1.0);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot render %s%s%s\n", argv[0], argv[1], sized ? " at " : "",
                     sized ? argv[3] : "");
        return 1;
    }
    const bool written = raw ? WriteRaw(image, output) : image.save(output, "PNG");
    return written ? 0 : 1;
}
