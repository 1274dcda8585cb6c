// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/place_borders.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include "res/dialogs/dialog_template.h"

namespace {

enum class Shape {
    RaisedEdge,  // a raised window panel: two lines, light over dark
    SunkenEdge,  // a sunken window panel
    ThinSunken,  // a sunken shaded panel, one line
    Line,        // a plain box in one colour
};

struct Ring {
    unsigned style;
    Shape shape;
    int width;
    QPalette::ColorRole colour;  // of a line
};

// Outermost first, as the window frame encloses the client edge. The
// raised double border is a raised edge around a ring of button face.
constexpr Ring kRings[] = {
    {res::style::kModalFrame, Shape::RaisedEdge, 2, QPalette::NoRole},
    {res::style::kModalFrame, Shape::Line, 1, QPalette::Button},
    {res::style::kClientEdge, Shape::SunkenEdge, 2, QPalette::NoRole},
    {res::style::kSunken, Shape::ThinSunken, 1, QPalette::NoRole},
    {res::style::kBorder, Shape::Line, 1, QPalette::WindowText},
};

// All in device pixels.
void Fill(QPainter& painter, int x, int y, int w, int h, const QColor& colour) {
    if (w > 0 && h > 0) painter.fillRect(x, y, w, h, colour);
}

// Each of the four lines is one device pixel wide at any ratio, as the
// style draws a window panel.
void Edge(QPainter& p, const QRect& r, const QColor& outerTopLeft, const QColor& outerBottomRight,
          const QColor& innerTopLeft, const QColor& innerBottomRight) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 || h < 2) return;
    Fill(p, x, y, 1, h - 1, outerTopLeft);
    Fill(p, x, y, w - 1, 1, outerTopLeft);
    Fill(p, x, y + h - 1, w, 1, outerBottomRight);
    Fill(p, x + w - 1, y, 1, h, outerBottomRight);
    if (w <= 4 || h <= 4) return;
    Fill(p, x + 1, y + 1, 1, h - 3, innerTopLeft);
    Fill(p, x + 1, y + 1, w - 3, 1, innerTopLeft);
    Fill(p, x + 1, y + h - 2, w - 2, 1, innerBottomRight);
    Fill(p, x + w - 2, y + 1, 1, h - 2, innerBottomRight);
}

// lines device pixels wide; the bottom and right lines lie over the
// corners they share with the top and left ones.
void Shaded(QPainter& p, const QRect& r, int lines, const QColor& topLeft, const QColor& bottomRight) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    for (int i = 0; i < lines; ++i) {
        Fill(p, x, y + i, w - 1 - i, 1, topLeft);
        Fill(p, x + i, y + lines - i, 1, h - 1 - lines + i, topLeft);
    }
    for (int i = 0; i < lines; ++i) {
        Fill(p, x + i, y + h - 1 - i, w - i, 1, bottomRight);
        Fill(p, x + w - 1 - i, y + i, 1, h - lines - i, bottomRight);
    }
}

void Box(QPainter& p, const QRect& r, int lines, const QColor& colour) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    Fill(p, x, y, w, lines, colour);
    Fill(p, x, y + h - lines, w, lines, colour);
    Fill(p, x, y + lines, lines, h - 2 * lines, colour);
    Fill(p, x + w - lines, y + lines, lines, h - 2 * lines, colour);
}

// The style rounds each ring's rectangle to device pixels by itself.
QRect ToDevice(const QRect& r, qreal ratio) {
    return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                 qRound(r.height() * ratio));
}

}  // namespace

int BorderWidth(unsigned styles) {
    int width = 0;
    for (const Ring& ring : kRings) {
        if (styles & ring.style) width += ring.width;
    }
    return width;
}

void DrawBorders(QPainter& painter, QSize size, unsigned styles, const QPalette& palette) {
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    QRect ring(QPoint(), size);
    for (const Ring& kind : kRings) {
        if (!(styles & kind.style)) continue;
        const QRect r = ToDevice(ring, ratio);
        const int lines = qRound(kind.width * ratio);
        switch (kind.shape) {
        case Shape::RaisedEdge:
            Edge(painter, r, palette.light().color(), palette.shadow().color(), palette.midlight().color(),
                 palette.dark().color());
            break;
        case Shape::SunkenEdge:
            Edge(painter, r, palette.dark().color(), palette.light().color(), palette.shadow().color(),
                 palette.midlight().color());
            break;
        case Shape::ThinSunken:
            Shaded(painter, r, lines, palette.dark().color(), palette.light().color());
            break;
        case Shape::Line:
            Box(painter, r, lines, palette.color(kind.colour));
            break;
        }
        ring.adjust(kind.width, kind.width, -kind.width, -kind.width);
    }
    painter.restore();
}
