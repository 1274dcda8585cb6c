// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/show_dialog.h"

#include <QTest>

#include "ui/dialog_layer/dialog.h"

bool ShowOnScreen(CDialog& dialog) {
    dialog.Create();
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}
