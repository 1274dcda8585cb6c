// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors the game is measured against: a dialog made the usual Qt way,
// run modally, empty unless told otherwise:
//   --label       one line of text, so that it also pays for starting the
//                 font system, as any window with text must;
//   --size WxH    a window that large, as large as the game's;
//   --menus       the game's menu bar, its two menus and their items;
//   --no-image-plugins  a style that reads the menu bar's extension icon
//                 only when it is drawn, as the game's does: Qt 6.4 reads
//                 it when the bar is made, loading every image plugin;
//   --translated  no window: ends at once, with status 0 when there is a
//                 translation of the game's texts in the user's language.
// Its texts are the game's, in the user's language as a Qt program
// usually finds its translation and Qt's.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

#include "res/menu/table_menu.h"

namespace {

class NoExtensionIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The bar of the floor never needs its extension button.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

QString Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
    bool label = false;
    bool menus = false;
    bool noImagePlugins = false;
    bool translatedOnly = false;
    QSize size;
    for (int i = 1; i < argc; ++i) {
        int width = 0;
        int height = 0;
        if (std::strcmp(argv[i], "--label") == 0) {
            label = true;
        } else if (std::strcmp(argv[i], "--menus") == 0) {
            menus = true;
        } else if (std::strcmp(argv[i], "--translated") == 0) {
            translatedOnly = true;
        } else if (std::strcmp(argv[i], "--no-image-plugins") == 0) {
            noImagePlugins = true;
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
            size = QSize(width, height);
            ++i;
        } else {
            std::fprintf(stderr, "empty_dialog_probe: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    QTranslator program;
    const bool translated =
        program.load(QLocale(), QStringLiteral("tarvo"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (translatedOnly) return translated ? 0 : 1;
    // As the game: its bar inside the window, not offered to the desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    if (noImagePlugins) QApplication::setStyle(new NoExtensionIconStyle);
    QTranslator qt;
    if (translated) {
        QCoreApplication::installTranslator(&program);
        if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
    }
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    if (menus) {
        auto* bar = new QMenuBar(&dialog);
        for (const res::MenuPopup& popup : res::kTableMenu.popups) {
            QMenu* menu = bar->addMenu(Translated(res::kTableMenu.context, popup.text));
            for (const res::MenuItem& item : popup.items)
                menu->addAction(Translated(res::kTableMenu.context, item.text));
        }
        layout->setMenuBar(bar);
    }
    if (label) layout->addWidget(new QLabel(Translated("TableDialog", "Computer has")));
    if (size.isValid()) dialog.setFixedSize(size);
    dialog.exec();
    return 0;
}
