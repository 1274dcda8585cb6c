// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: renders a square SVG icon into a PNG of the given size,
// so the installed PNG icons are always made from the one vector source, by
// the program's own render.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "render/svg_pixels.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const int size = std::atoi(argv[3]);
    const QImage image = size > 0 ? RenderSvg(QString::fromLocal8Bit(argv[1]), QSize(size, size), 1.0) : QImage();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot render %s at %s\n", argv[0], argv[1], argv[3]);
        return 1;
    }
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
