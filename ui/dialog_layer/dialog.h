// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CDialog: a window built from a res::DialogTemplate, run modally.
//
// - The controls are made when the dialog is created (Create, or DoModal
//   itself) and addressed by their template numbers: GetDlgItem(id),
//   GetDlgItem<T>(id), SetDlgItemText, GetDlgItemText; the menu items by
//   their command numbers, Action(command). Positions and sizes
//   map 1.5 x 1.625 logical pixels to a dialog unit, mirrored when the
//   window reads right to left (ControlRect); a picture control's
//   borders lie around its picture, so a 46 x 58 card place holds a
//   69 x 94 picture. A template's initial picture is rendered when the
//   window is first shown, and not at all if it was replaced by then.
// - OnInitDialog runs once, after the controls exist and before the window
//   is shown.
// - The title, the control texts and the menu are shown in the player's
//   language: translated under the template's context when it has one.
// - Clicks of buttons and of pictures with the notify style, and the menu
//   bar's commands, arrive in OnCommand(id). The base handles the standard
//   commands res::kIdOk and res::kIdCancel by ending the dialog with them.
//   A command arrives only from a control that is shown and enabled, or an
//   enabled menu item, and only while no modal window blocks this one (as
//   below): so never from a disabled button, nor behind a message box or a
//   dialog run over this one. A screen reader's press of a button, a
//   notifying picture or a menu item is taken or refused at once; a press
//   taken sends its command just after the call has returned, by the same
//   checks.
// - EndDialog(result) called while a command is being handled ends the run
//   once that handler has returned, so the handler and its later display
//   changes still run and show, also through modal boxes it opens; the
//   first result given wins. Called at any other time it ends at once.
// - Escape and the close box end the run at once with res::kIdCancel, also
//   right after the menu was used from the keyboard.
// - Return and Enter press the push button that has the focus, as Space
//   does; with none focused they go to the default button, if any.
// - Its window actions, its modal run and where the keys go once it
//   closes are every program window's (program_window.h).
// - The keyboard focus stays on an enabled control while there is one:
//   when the focused control is disabled the focus moves on to the next
//   enabled one in the tab order, and a control that is enabled while no
//   control has the focus takes it.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

#include <map>

#include "res/dialogs/dialog_template.h"
#include "ui/dialog_layer/program_window.h"

class QAction;
class QMenuBar;

// Dialog units to logical pixels, each value rounded on its own, in the
// cell of the application's font: 6 by 13 pixels unless its line is taller.
QRect MapDialogRect(int x, int y, int width, int height);

class CDialog : public CProgramWindow<QDialog> {
    Q_OBJECT

public:
    explicit CDialog(const res::DialogTemplate& dialog, QWidget* parent = nullptr);

    // Makes the controls and runs OnInitDialog, only the first time.
    void Create();
    // Returns the result given to EndDialog, or res::kIdCancel.
    int DoModal();
    void EndDialog(int result);

    // nullptr for a number that names no control.
    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* GetDlgItem(int id) const {
        return qobject_cast<T*>(GetDlgItem(id));
    }
    void SetDlgItemText(int id, const QString& text);
    QString GetDlgItemText(int id) const;
    // Where control stands in the window, once created: its template's
    // place, or its mirror image when the window reads right to left.
    QRect ControlRect(const res::ControlTemplate& control) const;
    // The menu bar of the template's menu; nullptr when it has none.
    QMenuBar* MenuBar() const { return m_menuBar; }
    // The menu item that sends command; nullptr for a number no item sends.
    QAction* Action(int command) const;

    // Escape and the close box: ends the run at once with res::kIdCancel.
    void reject() override;

protected:
    virtual void OnInitDialog() {}
    virtual void OnCommand(int id);
    // The widget for one control of the template. Override it to give a
    // control a class of its own; the base then still places it, applies
    // the enabled and focus styles, and connects its clicks.
    virtual QWidget* CreateControl(const res::ControlTemplate& control, QWidget* parent);
    // A control's text from the template, in the player's language.
    QString ControlText(const res::ControlTemplate& control) const;
    // The accessible name of a picture number; empty by default.
    virtual QString PictureName(int number) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateMenuBar();
    void LeaveMenuBar();
    void CreateControls();
    bool TakesCommand(int id) const;
    void DispatchCommand(int id);

    const res::DialogTemplate& m_template;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QPointer<QWidget> m_focusBeforeMenu;
    std::map<int, QWidget*> m_controls;
    std::map<int, QAction*> m_actions;  // by command
    bool m_created = false;
    // The height of the cell the controls were placed in, in pixels.
    int m_cellHeight = 13;
    int m_handling = 0;
    bool m_endPending = false;
    int m_endResult = res::kIdCancel;
};
