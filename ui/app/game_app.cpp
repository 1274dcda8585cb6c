// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/game_app.h"

#include <QAction>
#include <QFileInfo>

#include "res/dialogs/how_to_play_dialog.h"
#include "ui/table/table_dlg.h"
#include "res/version/version_info.h"
#include "ui/pictures/deferred_icon_style.h"
#include "ui/dialog_layer/window_actions.h"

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
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's menu bar reads its extension icon when it is made, and so
    // loads every image format plugin (seen in 6.4.2, no bug number known).
    // On a later Qt the test GameAppTest::startsWithoutImagePlugins tells
    // whether this is still needed.
    setStyle(new CDeferredIconStyle);
#endif
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
    setApplicationVersion(VersionText(res::kVersionInfo.fileVersion));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.example.tarvo"));
    // F1, in whichever window is in front.
    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, &CGameApp::OnHelp);
    AddWindowAction(help);
}

bool CGameApp::InitInstance() {
    CTableDlg table;
    m_mainWnd = &table;
    table.DoModal();
    m_mainWnd = nullptr;
    return false;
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
