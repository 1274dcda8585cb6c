// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>

#include "tests/support/qt/offscreen.h"
#include "ui/accessibility/accessibility.h"

// The main of a Qt Test program: its one test class run offscreen under an
// application of class App, with the accessibility the program installs.
template <class Test, class App = QApplication>
int RunOffscreenTest(int argc, char** argv) {
    PrepareOffscreen();
    App app(argc, argv);
    InstallAccessibility();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

#define TARVO_OFFSCREEN_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {                   \
        return RunOffscreenTest<TestClass>(argc, argv); \
    }
