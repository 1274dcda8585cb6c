// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

#include <QFileInfo>
#include <QKeyEvent>

#include "dialogs/how_to_play_dialog.h"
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
    // A second F1 while the window is up would stack another one.
    if (m_inHelp || !m_mainWnd)
        return;
    m_inHelp = true;
    // Over whatever window is in front: the table, a side dialog or a box.
    QWidget* front = activeModalWidget();
    CDialog howToPlay(res::kHowToPlayDialog, front ? front : m_mainWnd);
    howToPlay.DoModal();
    m_inHelp = false;
}
