#pragma once

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Modal runs block the test inside the click or key that opens them; these
// act on the next modal window of a kind from inside its own event loop.

// Runs act once on the next visible, active modal widget of type T.
template <class T>
void OnNextModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(widget);
    });
    timer->start();
}

// What a message box showed, and who held the mouse while it was open.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPointer<QWidget> mouseGrabber;
};

// Records the next message box into seen and closes it with its OK button.
inline void CloseNextMessageBox(SeenBox& seen)
{
    OnNextModal<QMessageBox>([&seen](QMessageBox* box) {
        seen = {true, box->windowTitle(), box->text(), box->icon(), QWidget::mouseGrabber()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}
