// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: an empty dialog, run modally.
// With "--label" the dialog holds one line of text, so that the floor also
// pays for starting the font system, as any window with text must.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) new QLabel(QStringLiteral("Tarvo game"), &dialog);
    dialog.exec();
    return 0;
}
