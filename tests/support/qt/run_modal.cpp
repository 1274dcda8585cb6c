// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/run_modal.h"

#include <QTest>
#include <QTimer>

#include "ui/dialog_layer/dialog.h"

// DoModal blocks, so the script is queued first and runs inside the dialog's own loop; the
// references it captures live until DoModal returns.
int RunModal(CDialog& dialog, const std::function<void()>& script) {
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowExposed(&dialog)) script();
        // Also reached when the window was never exposed and script was skipped.
        if (dialog.isVisible()) dialog.done(-1);
    });
    return dialog.DoModal();
}
