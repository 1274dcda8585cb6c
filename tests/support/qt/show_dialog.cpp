// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "show_dialog.h"

#include <QTest>

#include "dialog.h"

bool ShowOnScreen(CDialog& dialog) {
    dialog.Create();
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}
