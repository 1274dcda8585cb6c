// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/link_label.h"

#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "ui/dialog_layer/message_box.h"
#include "ui/links/link_errors.h"
#include "ui/opener/open_target.h"

namespace {

CLinkLabel::Opener& CurrentOpener() {
    static CLinkLabel::Opener opener = [](const QString& target, QObject* context,
                                          std::function<void(LinkOutcome)> done) {
        OpenTarget(target, context, std::move(done));
    };
    return opener;
}

}  // namespace

CLinkLabel::CLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

CLinkLabel::Opener CLinkLabel::SetOpener(Opener opener) {
    std::swap(CurrentOpener(), opener);
    return opener;
}

void CLinkLabel::Attach() {
    if (m_target.isEmpty()) m_target = text();
    if (text().isEmpty()) setText(m_target);
    m_linkFont = font();
    m_linkFont.setUnderline(m_showUnderline);
    setFont(m_linkFont);
    setWordWrap(false);
    m_attached = true;
    FitToText();
    LoadDefaultCursor();
    setToolTip(m_target);
}

void CLinkLabel::SetTarget(const QString& target) {
    m_target = target;
    if (!m_attached) return;
    FitToText();
    setToolTip(m_target);
}

void CLinkLabel::MarkVisited(bool visited) {
    m_isVisited = visited;
    if (m_attached) update();
}

void CLinkLabel::FitToText() {
    if (!m_attached || !m_fitToText) return;
    QRect r = geometry();
    const QSize extent = QFontMetrics(m_linkFont).size(Qt::TextSingleLine, text());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignVCenter) {
        const int half = (r.height() - extent.height()) / 2;
        r.adjust(0, half, 0, -half);
    } else {
        r.setHeight(extent.height());
    }
    if (align & Qt::AlignHCenter) {
        const int half = (r.width() - extent.width()) / 2;
        r.adjust(half, 0, -half, 0);
    } else if (align & Qt::AlignRight) {
        r.setLeft(r.right() + 1 - extent.width());
    } else {
        r.setWidth(extent.width());
    }
    setGeometry(r);
}

// The desktop's own pointing hand, so a link looks as links do elsewhere.
void CLinkLabel::LoadDefaultCursor() {
    setCursor(Qt::PointingHandCursor);
}

void CLinkLabel::ShowOpenError(int code) {
    ShowMessageBox(window(), OpenErrorMessage(code), MessageIcon::Warning);
}

QColor CLinkLabel::TextColour() const {
    if (m_isHover) return m_colourHover;
    return m_isVisited ? m_colourVisited : m_colourNormal;
}

// Only the text is drawn: the dialog's background shows behind it.
void CLinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(TextColour());
    // An address reads left to right in any language: in a right-to-left
    // line the slash that ends it would stand at its start. It keeps to
    // the window's side all the same.
    painter.drawText(contentsRect(),
                     int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine |
                         Qt::TextForceLeftToRight,
                     text());
}

void CLinkLabel::SetHover(bool hover) {
    m_isHover = hover;
    repaint();
    if (hover)
        grabMouse();
    else
        releaseMouse();
}

// While the label holds the mouse, Qt asks it for a tip also where the
// pointer has gone since: the tip is shown only over the text, tied to it,
// so that the move which leaves hides it.
bool CLinkLabel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QLabel::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (rect().contains(help->pos()))
        QToolTip::showText(help->globalPos(), toolTip(), this, rect());
    else
        QToolTip::hideText();
    return true;
}

void CLinkLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    const bool inside = rect().contains(event->position().toPoint());
    if (m_isHover != inside) SetHover(inside);
}

void CLinkLabel::mousePressEvent(QMouseEvent* event) {
    // While the label holds the mouse, a press elsewhere means it has left.
    const bool inside = rect().contains(event->position().toPoint());
    if (!inside && m_isHover) SetHover(false);
    m_pressed = inside && event->button() == Qt::LeftButton;
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) OnLabelClicked();
}

void CLinkLabel::hideEvent(QHideEvent* event) {
    if (m_isHover) SetHover(false);
    QLabel::hideEvent(event);
}

void CLinkLabel::OnLabelClicked() {
    // One open at a time: a second click would start the handler again.
    if (m_opening) return;
    // Let go of the mouse first: the error box must get it.
    SetHover(false);
    m_opening = true;
    CurrentOpener()(m_target, this, [this](LinkOutcome outcome) { OnOpened(outcome); });
}

void CLinkLabel::OnOpened(LinkOutcome outcome) {
    m_opening = false;
    m_isVisited = outcome == LinkOutcome::Opened;
    if (m_isVisited) {
        MarkVisited(true);
        return;
    }
    update();
    QApplication::beep();
    ShowOpenError(ErrorCode(outcome));
}
