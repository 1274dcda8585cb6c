// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/message_boxes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {

// CloseByOk reads everything a box shows before it clicks OK, since the click ends the box;
// BoxCloser appends each result, while NextMessageBox keeps a single one.
SeenBox CloseByOk(QMessageBox* box) {
    QWidget* owner = box->parentWidget();
    SeenBox seen{
        true,        box->text(), box->windowTitle(),          static_cast<int>(box->buttons().size()),
        box->icon(), owner,       owner && owner->isVisible(), QWidget::mouseGrabber(),
        QString()};
    // Qt's own label inside the box; an accessible name, where set, is spoken in place of its
    // text.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        seen.spoken = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    return seen;
}

}  // namespace

BoxCloser::BoxCloser()
    : m_watch([this](QWidget* window) {
          // Other modal windows are left open, and true keeps the watch going for later boxes.
          if (auto* box = qobject_cast<QMessageBox*>(window)) m_boxes.push_back(CloseByOk(box));
          return true;
      }) {}

std::vector<QString> BoxCloser::Texts() const {
    std::vector<QString> texts;
    for (const SeenBox& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

NextMessageBox::NextMessageBox() : m_watch([this](QMessageBox* box) { m_box = CloseByOk(box); }) {}
