// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Modal runs block the test inside the click or key that opens them; a
// watch acts on the next modal window of a kind from inside its own event
// loop. It stops watching when it goes out of scope.
template <class T>
class NextModal {
public:
    explicit NextModal(std::function<void(T*)> act) : m_timer(std::make_unique<QTimer>()) {
        m_timer->setInterval(10);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this, act] {
            auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!widget || !widget->isVisible())
                return;
            m_timer->stop();
            m_seen = true;
            act(widget);
        });
        m_timer->start();
    }
    NextModal(const NextModal&) = delete;
    NextModal& operator=(const NextModal&) = delete;

    bool Seen() const { return m_seen; }

private:
    std::unique_ptr<QTimer> m_timer;
    bool m_seen = false;
};

// What a message box showed, and who held the mouse while it was open.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPointer<QWidget> mouseGrabber;
};

// Records the next message box and closes it with its OK button.
class NextMessageBox {
public:
    NextMessageBox()
        : m_watch([this](QMessageBox* box) {
              m_box = {true, box->windowTitle(), box->text(), box->icon(), QWidget::mouseGrabber()};
              QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
          }) {}

    const SeenBox& Box() const { return m_box; }

private:
    SeenBox m_box;
    NextModal<QMessageBox> m_watch;
};
