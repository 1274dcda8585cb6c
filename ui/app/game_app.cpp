// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/game_app.h"

#include <QAction>
#include <QFileInfo>
#include <QScreen>

#include "res/dialogs/how_to_play_dialog.h"
#include "ui/app/version_text.h"
#include "ui/dialog_layer/program_window.h"
#include "ui/pictures/deferred_icon_style.h"
#include "ui/table/table_dlg.h"

namespace {

// Beside the table, where it hides none of the cards: on the side of it
// where the screen has more room, and within the screen, covering as
// little of the table as the screen allows.
void PlaceBeside(QWidget& window, const QWidget& table) {
    constexpr int kGap = 8;
    const QRect frame = table.frameGeometry();
    const QRect screen = table.screen()->availableGeometry();
    const QSize size = window.sizeHint();
    const bool right = screen.right() - frame.right() >= frame.left() - screen.left();
    const int x = right ? qMin(frame.right() + 1 + kGap, screen.right() + 1 - size.width())
                        : qMax(frame.left() - kGap - size.width(), screen.left());
    const int y = qMax(screen.top(), qMin(frame.top(), screen.bottom() + 1 - size.height()));
    window.move(x, y);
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
    setApplicationVersion(VersionText());
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.example.tarvo"));
    // F1, in whichever window is in front.
    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, &CGameApp::OnHelp);
    AddWindowAction(help);
}

CGameApp::~CGameApp() = default;

bool CGameApp::InitInstance() {
    CTableDlg table;
    m_mainWnd = &table;
    table.DoModal();
    m_howToPlay.reset();
    m_mainWnd = nullptr;
    return false;
}

// The window has no owner: a box that is modal over the table (a message,
// History, About) blocks the table only, so How to play stays usable in
// front of it.
void CGameApp::OnHelp() {
    if (!m_mainWnd) return;
    if (!m_howToPlay || !m_howToPlay->isVisible()) {
        m_howToPlay = std::make_unique<CDialog>(res::kHowToPlayDialog);
        m_howToPlay->Create();
        PlaceBeside(*m_howToPlay, *m_mainWnd);
        m_howToPlay->show();
    }
    m_howToPlay->raise();
    m_howToPlay->activateWindow();
}
