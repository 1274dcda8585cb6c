// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/screen_pixels.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "ui/dialog_layer/dialog.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

namespace {

// Qt's own interface for each, but for its rect: a window, its client
// area, a label.
class CScreenPixelsAccessible : public QAccessibleWidget {
public:
    CScreenPixelsAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QRect rect() const override { return ScreenPixels(QAccessibleWidget::rect(), widget()); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
        }
        return text;
    }
};

}  // namespace

QRect ScreenPixels(const QRect& logical, const QWidget* widget) {
    const QScreen* screen = widget->screen();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio == 1.0) return logical;
    // A screen's logical geometry starts where its pixels do.
    const QPointF origin = screen->geometry().topLeft();
    const QPointF topLeft = origin + (QPointF(logical.topLeft()) - origin) * ratio;
    return QRectF(topLeft, QSizeF(logical.size()) * ratio).toAlignedRect();
}

// Exactly these classes: a class of its own (a link label) keeps its own.
QAccessibleInterface* ScreenPixelsAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (!qobject_cast<CDialog*>(widget->window())) return nullptr;
    if (qobject_cast<CDialog*>(widget)) return new CScreenPixelsAccessible(widget, QAccessible::Dialog);
    if (object->metaObject() == &QLabel::staticMetaObject)
        return new CScreenPixelsAccessible(widget, QAccessible::StaticText);
    if (object->metaObject() == &QWidget::staticMetaObject)
        return new CScreenPixelsAccessible(widget, QAccessible::Client);
    return nullptr;
}

#else

QRect ScreenPixels(const QRect& logical, const QWidget*) {
    return logical;
}

QAccessibleInterface* ScreenPixelsAccessible(const QString&, QObject*) {
    return nullptr;
}

#endif
