// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/menu_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/screen_pixels.h"
#include "ui/dialog_layer/dialog.h"
#include "ui/dialog_layer/input_gate.h"
#include "ui/dialog_layer/mnemonic_text.h"

namespace {

// The dialog whose bar holds menu; nullptr for any other menu.
CDialog* DialogOf(const QMenu* menu) {
    // Looks at the direct parent only, so a menu whose parent is another menu gives nullptr, and
    // its items keep Qt's own interface.
    auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget());
    return bar ? qobject_cast<CDialog*>(bar->window()) : nullptr;
}

// An action is no widget, so there is no widget interface to build on: text and enabled state come
// from the action, place, visibility and focus from the menu that shows it.
class CMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CMenuItemAccessible(QAction* action, QMenu* menu, CDialog* dialog)
        : m_action(action), m_menu(menu), m_dialog(dialog) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // The QPointers turn null when their objects are destroyed, which can happen while this
    // interface still exists. role(), text() and state() use the action unchecked, so ask
    // isValid() before them.
    bool isValid() const override { return m_action && m_menu && m_dialog; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QRect rect() const override {
        if (!m_menu) return {};
        const QRect inMenu = m_menu->actionGeometry(m_action);
        // actionGeometry() counts from the menu's corner, so the menu's global position is added
        // before scaling. An 80x20 item at (0,20) in a menu at (100,50) lies at (100,70); where
        // ScreenPixels scales, at ratio 2 on a screen starting at (0,0), that becomes (200,140),
        // 160x40.
        return ScreenPixels(inMenu.translated(m_menu->mapToGlobal(QPoint(0, 0))), m_menu);
    }

    QAccessible::Role role() const override {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(m_action->text());
        case QAccessible::Accelerator:
            return MnemonicKey(m_action->text());
        default:
            return {};
        }
    }

    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_menu || !m_menu->isVisible() || !m_action->isVisible();
        // The keyboard focus stays with the menu, so its active action stands for the focused
        // item.
        state.focused = m_menu && m_menu->activeAction() == m_action;
        state.hotTracked = m_menu && m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        return state;
    }

    QStringList actionNames() const override {
        // A disabled item still lists the press; doAction() is where it is refused.
        if (m_action->isSeparator()) return {};
        return {pressAction()};
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !m_action->isEnabled() || !m_action->isVisible()) return;
        // The command may run after this call has returned, and the action may be gone by then, so
        // the lambda holds a QPointer and tests it again.
        QPointer<QAction> item = m_action.data();
        PressSoon(m_dialog, [item] {
            if (item) item->trigger();
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
    QPointer<CDialog> m_dialog;
};

}  // namespace

QAccessibleInterface* MenuItemAccessible(const QString& className, QObject* object) {
    auto* action = ObjectOfClass<QAction>(className, object);
    // The menu must own the action: one that a menu merely shows, with another parent, gets
    // nullptr.
    auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    CDialog* dialog = menu ? DialogOf(menu) : nullptr;
    if (!dialog || action->menu()) return nullptr;
    return new CMenuItemAccessible(action, menu, dialog);
}
