// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <vector>

#include "tests/support/qt/modal_watch.h"

// What a message box showed, and what lay under it while it was open.
struct SeenBox {
    bool seen = false;
    QString text;
    QString title;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    bool ownerVisible = false;  // was the owner still on screen under the box
    QPointer<QWidget> mouseGrabber;
    QString spoken;  // what a screen reader hears of its text
};

// Closes every message box as a player would, by a click on its OK button,
// and keeps what each box showed.
class BoxCloser {
public:
    BoxCloser();
    const std::vector<SeenBox>& Boxes() const { return m_boxes; }
    std::vector<QString> Texts() const;

private:
    std::vector<SeenBox> m_boxes;
    ModalWatch m_watch;
};

// Keeps the next message box and closes it the same way.
class NextMessageBox {
public:
    NextMessageBox();
    const SeenBox& Box() const { return m_box; }

private:
    SeenBox m_box;
    NextModal<QMessageBox> m_watch;
};
