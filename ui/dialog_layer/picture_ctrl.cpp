// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/picture_ctrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "res/dialogs/dialog_template.h"
#include "ui/dialog_layer/input_gate.h"
#include "ui/pictures/picture_cache.h"
#include "ui/pictures/place_borders.h"

CPictureCtrl::CPictureCtrl(unsigned styles, QWidget* parent) : QWidget(parent), m_styles(styles) {
    const int borders = BorderWidth(styles);
    setContentsMargins(borders, borders, borders, borders);
    // A place paints its whole rectangle, so a place set later covers
    // its neighbour instead of showing it through.
    setAutoFillBackground(true);
}

void CPictureCtrl::ShowPixmap(const QPixmap& pixmap, const QString& name) {
    m_ownNumber = 0;
    SetPixmap(pixmap);
    // Qt 6.4 tells screen readers of every name set, changed or not; a
    // redraw of the table would flood them, and a flooded reader drops
    // what it was told besides.
    if (name != accessibleName()) setAccessibleName(name);
}

void CPictureCtrl::SetPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    if (!pixmap.isNull()) {
        const QMargins borders = contentsMargins();
        const QSize size = pixmap.deviceIndependentSize().toSize() +
                           QSize(borders.left() + borders.right(), borders.top() + borders.bottom());
        // From the corner the window reads from, so that a mirrored place
        // grows as its mirror image does.
        QRect place(pos(), size);
        if (isRightToLeft()) place.moveTopRight(geometry().topRight());
        setGeometry(place);
    }
    update();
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
    const bool echo = Echoes(m_sinceMouseButton);
    m_sincePress.start();
    if (!echo) PressSoon(this, [this] { emit clicked(); });
}

bool CPictureCtrl::Echoes(const QElapsedTimer& since) {
    return since.isValid() && since.elapsed() < kEchoOfAGesture.count();
}

void CPictureCtrl::MouseButtonMet() {
    m_sinceMouseButton.start();
}

void CPictureCtrl::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (m_ownNumber == 0 || (!m_pixmap.isNull() && m_pixmap.devicePixelRatio() == ratio)) return;
    SetPixmap(m_ownIconSize > 0 ? IconPixmap(m_ownNumber, m_ownIconSize, ratio)
                                : PicturePixmap(m_ownNumber, ratio));
}

void CPictureCtrl::showEvent(QShowEvent* event) {
    FollowPixelRatio();
    QWidget::showEvent(event);
}

// The picture lies over its borders where, at a fractional device pixel
// ratio, the two round to the same pixels.
void CPictureCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBorders(painter, size(), m_styles, palette());
    if (!m_pixmap.isNull()) painter.drawPixmap(contentsRect().topLeft(), m_pixmap);
}

void CPictureCtrl::mousePressEvent(QMouseEvent* event) {
    MouseButtonMet();
    m_pressed = event->button() == Qt::LeftButton && !Echoes(m_sincePress);
    QWidget::mousePressEvent(event);
}

void CPictureCtrl::mouseReleaseEvent(QMouseEvent* event) {
    MouseButtonMet();
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click) emit clicked();
}

// The second press of a double click is not a click of its own (QWidget
// would pass it on as a press).
void CPictureCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseButtonMet();
    m_pressed = false;
    event->accept();
}
