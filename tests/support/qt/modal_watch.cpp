// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/modal_watch.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

ModalWatch::ModalWatch(std::function<bool(QWidget*)> act) : m_act(std::move(act)) {
    qApp->installEventFilter(this);
}

ModalWatch::~ModalWatch() {
    qApp->removeEventFilter(this);
}

bool ModalWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal()) return false;
    // The modal run starts right after the show: act from inside it, once
    // the window has the keys, as a user would. The watch may be gone by
    // then, or have seen its last window; another may have closed it.
    QTimer::singleShot(0, window, [watch = QPointer<ModalWatch>(this), window = QPointer<QWidget>(window)] {
        (void)QTest::qWaitFor([&] { return !window || !window->isVisible() || window->isActiveWindow(); });
        if (watch && watch->m_watching && window && window->isVisible())
            watch->m_watching = watch->m_act(window);
    });
    return false;
}
