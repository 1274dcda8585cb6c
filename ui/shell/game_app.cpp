// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>

#include "menu/table_menu.h"
#include "table_dlg.h"
#include "version/version_info.h"

namespace {

QString VersionText(const res::VersionNumber& version) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.patch)
        .arg(version.build);
}

// The action of the menu bar's item that sends command: the item of the
// table menu template with that command, found by its text.
QAction* MenuCommand(const QMenuBar* bar, int command) {
    for (const res::MenuPopup& popup : res::kTableMenu.popups) {
        for (const res::MenuItem& item : popup.items) {
            if (item.command != command)
                continue;
            for (QAction* action : bar->findChildren<QAction*>()) {
                if (action->text() == QString::fromUtf8(item.text))
                    return action;
            }
        }
    }
    return nullptr;
}

}  // namespace

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
    setApplicationVersion(VersionText(res::kVersionInfo.fileVersion));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.example.tarvo"));
    installEventFilter(this);
}

bool CGameApp::InitInstance() {
    CTableDlg table;
    m_mainWnd = &table;
    table.DoModal();
    m_mainWnd = nullptr;
    return false;
}

bool CGameApp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        OnHelp();
        return true;
    }
    return QApplication::eventFilter(watched, event);
}

void CGameApp::OnHelp() {
    // A second F1 while the message is up would stack another one.
    if (m_inHelp || !m_mainWnd || !m_mainWnd->MenuBar())
        return;
    if (QAction* rules = MenuCommand(m_mainWnd->MenuBar(), commands::kRules)) {
        m_inHelp = true;
        rules->trigger();
        m_inHelp = false;
    }
}
