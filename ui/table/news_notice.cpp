// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/news_notice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

#include "ui/dialog_layer/accessible_factory.h"

namespace {

// Presents a CNewsNotice to screen readers as a childless notification whose name is the latest
// news. The factory installed by the first notice makes this interface, and Tell stores the text
// before it sends the show event, so a reader that asks for the name in reply gets the new text.
class CNoticeAccessible : public QAccessibleObject {
public:
    explicit CNoticeAccessible(CNewsNotice* notice) : QAccessibleObject(notice) {}

    // The notice's QObject parent is the window, so without this override it would be found there.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<CNewsNotice*>(object())->News() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// Qt offers objects of other classes here too; nullptr leaves those to the other factories.
QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    auto* notice = ObjectOfClass<CNewsNotice>(className, object);
    return notice ? new CNoticeAccessible(notice) : nullptr;
}

}  // namespace

CNewsNotice::CNewsNotice(QWidget* window) : QObject(window), m_window(window) {
    // The static's initialiser runs once, so further notices do not install the factory again.
    static const bool accessible = (QAccessible::installFactory(NoticeAccessible), true);
    Q_UNUSED(accessible);
}

void CNewsNotice::Tell(const QString& news) {
    // News for a hidden or destroyed window is dropped, not kept for later, and News() goes on
    // giving the former text.
    if (news.isEmpty() || !m_window || !m_window->isVisible()) return;
    m_news = news;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
