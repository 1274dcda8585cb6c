// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_ctrl.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "dialogs/dialog_template.h"
#include "picture_accessible.h"
#include "picture_cache.h"

namespace {

// These widths must match what paintEvent draws, because the margins that keep the pixmap clear of
// the borders come from them.
constexpr int kModalFrameWidth = 3;
constexpr int kClientEdgeWidth = 2;
constexpr int kSunkenWidth = 1;
constexpr int kBorderWidth = 1;

// Styles add up: a modal frame with a client edge takes 3 + 2 = 5 pixels on each side.
int BordersWidth(unsigned styles) {
    using namespace res::style;
    return ((styles & kModalFrame) ? kModalFrameWidth : 0) +
           ((styles & kClientEdge) ? kClientEdgeWidth : 0) +
           ((styles & kSunken) ? kSunkenWidth : 0) + ((styles & kBorder) ? kBorderWidth : 0);
}

}  // namespace

CPictureCtrl::CPictureCtrl(unsigned styles, QWidget* parent)
    : QLabel(parent), m_styles(styles), m_borderWidth(BordersWidth(styles)) {
    setContentsMargins(m_borderWidth, m_borderWidth, m_borderWidth, m_borderWidth);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A place paints its whole rectangle, so a place set later covers
    // its neighbour instead of showing it through.
    setAutoFillBackground(true);
    // The static initialiser installs the factory once, when the first place is made, however many
    // follow.
    static const bool accessible = (QAccessible::installFactory(PictureAccessible), true);
    Q_UNUSED(accessible);
}

void CPictureCtrl::ShowPixmap(const QPixmap& pixmap, const QString& name) {
    // Zero marks the pixmap as the caller's, so FollowPixelRatio leaves it alone on a later show.
    m_ownNumber = 0;
    SetPixmap(pixmap);
    setAccessibleName(name);
}

void CPictureCtrl::SetPixmap(const QPixmap& pixmap) {
    if (pixmap.isNull()) {
        clear();
    } else {
        setPixmap(pixmap);
        // Borders count on both sides: a 70 by 100 pixmap with a border width of 3 makes the place
        // 76 by 106. A null pixmap leaves the size as it was.
        resize(pixmap.deviceIndependentSize().toSize() + QSize(2, 2) * m_borderWidth);
    }
}

// Renders nothing yet: showEvent does that, with the pixel ratio the widget has by then.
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
    // A modal window blocks the press only when it is another window; a place inside the modal
    // dialog itself still reports it.
    if (!isVisible() || !isEnabled() || (modal && modal != window()))
        return;
    emit clicked();
}

void CPictureCtrl::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    // A pixmap already at the current ratio is kept; going from 1 to 2 renders the picture afresh.
    if (m_ownNumber == 0 || (!pixmap().isNull() && pixmap().devicePixelRatio() == ratio))
        return;
    SetPixmap(m_ownIconSize > 0 ? IconPixmap(m_ownNumber, m_ownIconSize, ratio) : PicturePixmap(m_ownNumber, ratio));
}

void CPictureCtrl::showEvent(QShowEvent* event) {
    FollowPixelRatio();
    QLabel::showEvent(event);
}

void CPictureCtrl::paintEvent(QPaintEvent* event) {
    // The label paints its background and pixmap first; the borders then go around them, each
    // inside the one before, as edge shrinks.
    QLabel::paintEvent(event);
    using namespace res::style;
    QPainter painter(this);
    QRect edge = rect();
    // Outermost border first, as the window frame encloses the client edge.
    if (m_styles & kModalFrame) {
        qDrawWinPanel(&painter, edge, palette(), false);
        edge.adjust(2, 2, -2, -2);
        painter.setPen(palette().color(QPalette::Button));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1. This line and the panel's two pixels make up kModalFrameWidth.
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    if (m_styles & kClientEdge) {
        qDrawWinPanel(&painter, edge, palette(), true);
        edge.adjust(kClientEdgeWidth, kClientEdgeWidth, -kClientEdgeWidth, -kClientEdgeWidth);
    }
    if (m_styles & kSunken) {
        qDrawShadePanel(&painter, edge, palette(), true, kSunkenWidth);
        edge.adjust(kSunkenWidth, kSunkenWidth, -kSunkenWidth, -kSunkenWidth);
    }
    if (m_styles & kBorder) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
    }
}

void CPictureCtrl::mousePressEvent(QMouseEvent* event) {
    // Pressing another button meanwhile drops a pending left click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CPictureCtrl::mouseReleaseEvent(QMouseEvent* event) {
    // Read before m_pressed is cleared; a release outside the place is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the press state is already reset, so a slot may open a dialog here.
    if (click)
        emit clicked();
}

// The second press of a double click is not a click of its own (QWidget
// would pass it on as a press).
void CPictureCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The release that follows finds no press, so a double click emits clicked once, at its first
    // release.
    m_pressed = false;
    event->accept();
}
