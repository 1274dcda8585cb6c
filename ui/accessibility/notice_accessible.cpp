// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/notice_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>

#include "ui/accessibility/accessible_factory.h"
#include "ui/table/news_notice.h"

namespace {

// Presents a CNewsNotice as an object without children, placed directly under the application.
// QAccessibleObject knows no widget tree, so parent, children and state are answered here, while
// the text comes from the notice at each query. NoticeAccessible makes the object.
class CNoticeAccessible : public QAccessibleObject {
public:
    explicit CNoticeAccessible(CNewsNotice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The cast holds because the constructor takes nothing but a CNewsNotice. Kinds of text
        // other than the name are empty.
        return t == QAccessible::Name ? static_cast<CNewsNotice*>(object())->News() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

}  // namespace

QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    auto* notice = ObjectOfClass<CNewsNotice>(className, object);
    return notice ? new CNoticeAccessible(notice) : nullptr;
}
