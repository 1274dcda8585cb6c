// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/button_accessible.h"

#include <QAccessibleWidget>
#include <QPushButton>

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/screen_pixels.h"
#include "ui/dialog_layer/dialog.h"
#include "ui/dialog_layer/input_gate.h"
#include "ui/dialog_layer/mnemonic_text.h"

namespace {

// Answers for a dialog's push button by building on QAccessibleWidget and replacing what it says
// of name, place, state and press. ButtonAccessible decides whether a button gets such an object;
// from then on each query reads the live button, so no copy of its text or state can go stale. A
// press goes out through PressSoon rather than by a direct click.
class CButtonAccessible : public QAccessibleWidget {
public:
    explicit CButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Name) {
            text = Button()->accessibleName();
            if (text.isEmpty()) text = WithoutMnemonic(Button()->text());
        } else if (t == QAccessible::Accelerator) {
            text = MnemonicKey(Button()->text());
        }
        // Empty here means another kind of text, or a button with no name or mnemonic; the base
        // class then answers.
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QRect rect() const override { return ScreenPixels(QAccessibleWidget::rect(), widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Button()->isEnabled()) names.append(pressAction());
        names.append(QAccessibleWidget::actionNames());
        return names;
    }

    void doAction(const QString& action) override {
        // Other actions, such as setting the focus, stay with the base class.
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QPushButton* button = Button();
        // Enabled or not is left unchecked here: click() does nothing on a disabled button.
        PressSoon(button, [button] { button->click(); });
    }

private:
    // The cast holds because the constructor takes nothing but a QPushButton.
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* ButtonAccessible(const QString& className, QObject* object) {
    auto* button = ObjectOfClass<QPushButton>(className, object);
    if (!button || !qobject_cast<CDialog*>(button->window())) return nullptr;
    return new CButtonAccessible(button);
}
