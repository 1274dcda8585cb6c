// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: keeps the pixels of one SVG picture at ratio 1 in the
// raw form that the program shows without rendering, made by the program's
// own render so that they are the same pixels.
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "render/svg_pixels.h"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.raw [SIZE]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const int size = argc == 4 ? std::atoi(argv[3]) : 0;
    const QImage image = RenderSvg(QString::fromLocal8Bit(argv[1]), argc == 4 ? QSize(size, size) : QSize(), 1.0);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot render %s\n", argv[0], argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = PixelBytes(image);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? 0 : 1;
}
