// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/history_dlg.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include "game/resource_ids.h"
#include "res/dialogs/history_dialog.h"
#include "res/strings/strings.h"

CHistoryDlg::CHistoryDlg(QWidget* parent) : CDialog(res::kHistoryDialog, parent) {}

void CHistoryDlg::OnInitDialog() {
    SetDlgItemText(controls::kChangeLogEdit, QCoreApplication::translate("HistoryDialog", res::kChangeLog));
    // Both bars stay, also while the text would fit without one.
    auto* edit = GetDlgItem<QPlainTextEdit>(controls::kChangeLogEdit);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Right to left, Qt 6.4 lays these lines ragged from the left edge, not
    // from the right where the reader starts; set flush right, a line that
    // does not wrap is cut at the left whichever way the bar moves. So
    // there they stand at the right and wrap.
    if (edit->isRightToLeft()) {
        QTextOption flushRight = edit->document()->defaultTextOption();
        flushRight.setAlignment(Qt::AlignRight);
        edit->document()->setDefaultTextOption(flushRight);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
}
