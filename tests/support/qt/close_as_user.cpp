// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/close_as_user.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "ui/dialog_layer/dialog.h"

namespace {

// Sends the chosen click, key or close request to the window's QWindow, having looked up the OK
// button by the window's type where one is needed. The window must have been shown, since a widget
// has no windowHandle() before its native window exists.
QAbstractButton* OkButtonOf(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) return box->button(QMessageBox::Ok);
    if (auto* dialog = qobject_cast<CDialog*>(window)) return dialog->GetDlgItem<QAbstractButton>(res::kIdOk);
    return nullptr;
}

}  // namespace

void CloseAsUser(QWidget* window, CloseBy way) {
    QWindow* handle = window->windowHandle();
    switch (way) {
    case CloseBy::OkButton:
        // The click goes to the whole window, so the button's centre is mapped into its
        // coordinates. Without an OK button nothing is sent and the window stays open.
        if (QAbstractButton* ok = OkButtonOf(window))
            QTest::mouseClick(handle, Qt::LeftButton, {}, ok->mapTo(window, ok->rect().center()));
        break;
    case CloseBy::Enter:
        QTest::keyClick(handle, Qt::Key_Return);
        break;
    case CloseBy::Escape:
        QTest::keyClick(handle, Qt::Key_Escape);
        break;
    case CloseBy::CloseBox:
        handle->close();
        break;
    }
}
