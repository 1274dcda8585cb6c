// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CGameApp: the application. Its name is the program file's name without
// its extension, the caption of every message box; InitInstance runs the
// table window, and the program ends when that window ends.

#include <QApplication>

#include <memory>

class CDialog;
class CTableDlg;

class CGameApp : public QApplication {
    Q_OBJECT

public:
    CGameApp(int& argc, char** argv);
    ~CGameApp() override;

    // Runs the table window modally; false, so the program then ends.
    bool InitInstance();

private:
    // There is no help file: F1 shows how to play in a window beside the
    // table while play goes on; a second F1 brings it to the front.
    void OnHelp();

    CTableDlg* m_mainWnd = nullptr;
    // Made at the first F1, never at the start; ends with the table.
    std::unique_ptr<CDialog> m_howToPlay;
};
