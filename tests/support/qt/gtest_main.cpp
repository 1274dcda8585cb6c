// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include <gtest/gtest.h>

#include "tests/support/qt/offscreen.h"
#include "ui/accessibility/accessibility.h"

// Readies Qt before any test runs; PrepareOffscreen must come first, as QApplication picks its
// platform when it is constructed.
int main(int argc, char* argv[]) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    InstallAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
