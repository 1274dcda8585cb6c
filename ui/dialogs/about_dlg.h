// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CAboutDlg: dialog 100, the game's name and version and two links.

#include "ui/dialog_layer/dialog.h"

class CLinkLabel;

class CAboutDlg : public CDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    QWidget* CreateControl(const res::ControlTemplate& control, QWidget* parent) override;
    void OnInitDialog() override;

private:
    CLinkLabel* m_webLink = nullptr;
    CLinkLabel* m_mailLink = nullptr;
};
