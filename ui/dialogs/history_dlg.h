// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CHistoryDlg: the change log in a read-only edit. It ends by OK, Enter,
// Escape or its close box and changes nothing in the game.

#include "ui/dialog_layer/dialog.h"

class CHistoryDlg : public CDialog {
    Q_OBJECT

public:
    explicit CHistoryDlg(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
