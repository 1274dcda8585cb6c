// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: an empty dialog, run modally.
// With "--label" the dialog holds one line of text, so that the floor also
// pays for starting the font system, as any window with text must; with
// "--size WxH" as well, its window has that size, so that it also pays
// for a window as large as the game's.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) new QLabel(QStringLiteral("Tarvo game"), &dialog);
    int width = 0;
    int height = 0;
    if (argc > 3 && std::strcmp(argv[2], "--size") == 0 &&
        std::sscanf(argv[3], "%dx%d", &width, &height) == 2)
        dialog.setFixedSize(width, height);
    dialog.exec();
    return 0;
}
