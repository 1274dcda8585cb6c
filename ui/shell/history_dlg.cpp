// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_dlg.h"

#include <QPlainTextEdit>

#include "dialogs/history_dialog.h"
#include "strings/strings.h"

namespace {

constexpr int kChangeLogEdit = 1035;

}  // namespace

CHistoryDlg::CHistoryDlg(QWidget* parent) : CDialog(res::kHistoryDialog, parent) {}

void CHistoryDlg::OnInitDialog() {
    SetDlgItemText(kChangeLogEdit, QString::fromUtf8(res::kChangeLog));
    // Both bars stay, also while the text would fit without one.
    auto* edit = GetDlgItem<QPlainTextEdit>(kChangeLogEdit);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
