// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/picture_ctrl.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "res/dialogs/dialog_template.h"
#include "ui/dialog_layer/picture_accessible.h"
#include "ui/dialog_layer/picture_cache.h"

namespace {

// One ring of a place's border as a QFrame draws it, the plain ones in the
// colour of their role.
struct Ring {
    unsigned style;
    QFrame::Shape shape;
    QFrame::Shadow shadow;
    int width;
    QPalette::ColorRole colour;
};

// Outermost first, as the window frame encloses the client edge. The
// raised double border is a raised edge around a ring of button face.
constexpr Ring kRings[] = {
    {res::style::kModalFrame, QFrame::WinPanel, QFrame::Raised, 2, QPalette::WindowText},
    {res::style::kModalFrame, QFrame::Box, QFrame::Plain, 1, QPalette::Button},
    {res::style::kClientEdge, QFrame::WinPanel, QFrame::Sunken, 2, QPalette::WindowText},
    {res::style::kSunken, QFrame::Panel, QFrame::Sunken, 1, QPalette::WindowText},
    {res::style::kBorder, QFrame::Box, QFrame::Plain, 1, QPalette::WindowText},
};

QStyle::State StateOf(QFrame::Shadow shadow) {
    switch (shadow) {
    case QFrame::Sunken:
        return QStyle::State_Sunken;
    case QFrame::Raised:
        return QStyle::State_Raised;
    default:
        return QStyle::State_None;
    }
}

}  // namespace

// The innermost ring is the label's own frame, around its picture; the
// rings around it are painted.
CPictureCtrl::CPictureCtrl(unsigned styles, QWidget* parent) : QLabel(parent), m_styles(styles) {
    int outer = 0;
    for (const Ring& ring : kRings) {
        if (!(styles & ring.style))
            continue;
        // The ring taken before lies around this one.
        if (frameShape() != QFrame::NoFrame) {
            outer += frameWidth();
            ++m_outerRings;
        }
        setFrameStyle(ring.shape | ring.shadow);
        setLineWidth(ring.width);
        setForegroundRole(ring.colour);
    }
    setFrameRect(rect().adjusted(outer, outer, -outer, -outer));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A place paints its whole rectangle, so a place set later covers
    // its neighbour instead of showing it through.
    setAutoFillBackground(true);
    static const bool accessible = (QAccessible::installFactory(PictureAccessible), true);
    Q_UNUSED(accessible);
}

void CPictureCtrl::ShowPixmap(const QPixmap& pixmap, const QString& name) {
    m_ownNumber = 0;
    SetPixmap(pixmap);
    setAccessibleName(name);
}

void CPictureCtrl::SetPixmap(const QPixmap& pixmap) {
    if (pixmap.isNull()) {
        clear();
    } else {
        setPixmap(pixmap);
        const QMargins borders = contentsMargins();
        resize(pixmap.deviceIndependentSize().toSize() +
               QSize(borders.left() + borders.right(), borders.top() + borders.bottom()));
    }
}

void CPictureCtrl::ShowPictureOnShow(int number, int iconSize, const QString& name) {
    m_ownNumber = number;
    m_ownIconSize = iconSize;
    setAccessibleName(name);
}

bool CPictureCtrl::ReportsClicks() const {
    return m_styles & res::style::kNotify;
}

void CPictureCtrl::Press() {
    // A modal window over this one keeps the mouse from it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!isVisible() || !isEnabled() || (modal && modal != window()))
        return;
    emit clicked();
}

void CPictureCtrl::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (m_ownNumber == 0 || (!pixmap().isNull() && pixmap().devicePixelRatio() == ratio))
        return;
    SetPixmap(m_ownIconSize > 0 ? IconPixmap(m_ownNumber, m_ownIconSize, ratio) : PicturePixmap(m_ownNumber, ratio));
}

void CPictureCtrl::showEvent(QShowEvent* event) {
    FollowPixelRatio();
    QLabel::showEvent(event);
}

// The rings around the label's own frame, each drawn as a QFrame of its
// shape draws itself.
void CPictureCtrl::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    const QStyle::State state = option.state;
    int left = m_outerRings;
    for (const Ring& ring : kRings) {
        if (!(m_styles & ring.style))
            continue;
        if (left-- == 0)
            break;
        option.frameShape = ring.shape;
        option.state = state | StateOf(ring.shadow);
        option.lineWidth = ring.width;
        option.palette.setColor(foregroundRole(), palette().color(ring.colour));
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
        option.rect.adjust(ring.width, ring.width, -ring.width, -ring.width);
    }
}

void CPictureCtrl::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CPictureCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

// The second press of a double click is not a click of its own (QWidget
// would pass it on as a press).
void CPictureCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = false;
    event->accept();
}
