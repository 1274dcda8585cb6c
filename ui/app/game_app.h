// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CGameApp: the application. Its name is the program file's name without
// its extension, the caption of every message box; InitInstance runs the
// table window, and the program ends when that window ends.

#include <QApplication>

class CTableDlg;

class CGameApp : public QApplication {
    Q_OBJECT

public:
    CGameApp(int& argc, char** argv);

    // Runs the table window modally; false, so the program then ends.
    bool InitInstance();

private:
    // There is no help file: F1 shows how to play, modal over the window
    // in front.
    void OnHelp();

    CTableDlg* m_mainWnd = nullptr;
    bool m_inHelp = false;
};
