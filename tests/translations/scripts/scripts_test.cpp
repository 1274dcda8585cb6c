// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Right to left and the CJK scripts, through the tests' own small
// translations: Urdu, a right-to-left language Qt has no translation of,
// so only the game's own can turn the window; Japanese, its menus'
// letters after the word, "ファイル(&F)".

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/resource_ids.h"
#include "res/dialogs/how_to_play_dialog.h"
#include "tests/support/qt/menu_driver.h"
#include "tests/support/qt/modal_watch.h"
#include "tests/support/qt/qstring_print.h"
#include "tests/support/qt/show_dialog.h"
#include "ui/app/languages.h"
#include "ui/dialog_layer/dialog.h"
#include "ui/dialog_layer/message_box.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/history_dlg.h"
#include "ui/table/table_dlg.h"

namespace {

// The program's languages as the desktop lists them, for one test; English
// again after it.
class Speaking {
public:
    // The translators become children of the application, and that is how Read and the destructor
    // find them again; this object keeps no list of its own.
    explicit Speaking(const QStringList& languages) {
        InstallTranslations(*QCoreApplication::instance(), languages);
    }
    // The empty list at the end runs the installation once more with no language, for which the
    // first test expects left to right, so a turned layout does not outlast this object.
    ~Speaking() {
        // findChildren returns a separate list, so deleting a child does not disturb the loop. It
        // takes down every translator among the application's children, not just this object's, so
        // two Speaking objects must not overlap.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        InstallTranslations(*QCoreApplication::instance(), {});
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

    // The languages of the translations read: the game's, then Qt's.
    static QStringList Read() {
        QStringList languages;
        // Children are listed in the order they were added, so the first entry is the one
        // installed first. language() is the code stored in the translation, not the one asked
        // for.
        for (const QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            languages << translator->language();
        return languages;
    }
};

TEST(RightToLeft, TheGamesTranslationTurnsTheWindow) {
    const struct {
        const char* name;
        QStringList languages;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"Urdu, which Qt does not translate",
         {QStringLiteral("ur-PK"), QStringLiteral("ur")},
         Qt::RightToLeft},
        {"English", {QStringLiteral("en")}, Qt::LeftToRight},
        {"English before Urdu", {QStringLiteral("en"), QStringLiteral("ur")}, Qt::LeftToRight},
        {"Japanese", {QStringLiteral("ja")}, Qt::LeftToRight},
        {"Urdu after a language without a translation",
         {QStringLiteral("sw"), QStringLiteral("ur")},
         Qt::RightToLeft},
        {"no language", {}, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        // Made before the table and so destroyed after it: the window lives wholly within its
        // case's language.
        const Speaking speaking(c.languages);
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction) << c.name;
        CTableDlg table;
        table.Create();
        EXPECT_EQ(table.layoutDirection(), c.direction) << c.name;
    }
    // Holds the premise of the first case: exactly one translation is read. A second one, from Qt,
    // could turn the window by itself.
    const Speaking urdu({QStringLiteral("ur")});
    EXPECT_EQ(Speaking::Read(), QStringList{QStringLiteral("ur")}) << "Qt has a translation of Urdu now";
}

// The controls of dialog in the order of its template, where they stand.
std::vector<QRect> Places(const CDialog& dialog, int someControl) {
    std::vector<QRect> places;
    // someControl only leads to the widget that holds the controls. Deeper widgets are left out,
    // as their geometry is relative to another parent.
    const QWidget* client = dialog.GetDlgItem(someControl)->parentWidget();
    for (const QWidget* control : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        places.push_back(control->geometry());
    return places;
}

TEST(RightToLeft, EveryWindowIsMirroredWhole) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        int someControl;
    } dialogs[] = {
        {"the table", [] { return std::make_unique<CTableDlg>(); }, controls::kHintLine},
        {"About", [] { return std::make_unique<CAboutDlg>(); }, res::kIdOk},
        {"History", [] { return std::make_unique<CHistoryDlg>(); }, res::kIdOk},
        {"How to play", [] { return std::make_unique<CDialog>(res::kHowToPlayDialog); }, res::kIdOk},
    };
    for (const auto& d : dialogs) {
        const std::unique_ptr<CDialog> english = d.make();
        ASSERT_TRUE(ShowOnScreen(*english)) << d.name;
        // Copied before Urdu is installed, as the English window is still open when the language
        // changes.
        const std::vector<QRect> leftToRight = Places(*english, d.someControl);
        const Speaking urdu({QStringLiteral("ur")});
        const std::unique_ptr<CDialog> mirrored = d.make();
        ASSERT_TRUE(ShowOnScreen(*mirrored)) << d.name;
        const std::vector<QRect> rightToLeft = Places(*mirrored, d.someControl);
        const int width = mirrored->GetDlgItem(d.someControl)->parentWidget()->width();
        ASSERT_EQ(rightToLeft.size(), leftToRight.size()) << d.name;
        // With no controls found, the loop below would compare nothing and pass.
        ASSERT_GT(rightToLeft.size(), 1u) << d.name;
        for (size_t i = 0; i < leftToRight.size(); ++i) {
            const QRect& place = leftToRight[i];
            // The gap at the left becomes the gap at the right: in a client 300 wide, a control at
            // x 10 and 80 wide must stand at 300 - 10 - 80 = 210.
            EXPECT_EQ(rightToLeft[i],
                      QRect(width - place.x() - place.width(), place.y(), place.width(), place.height()))
                << d.name << ", control " << i;
        }
    }
}

TEST(RightToLeft, TheFirstMenuStandsAtTheRight) {
    for (const bool urdu : {false, true}) {
        const Speaking speaking(urdu ? QStringList{QStringLiteral("ur")} : QStringList{});
        CTableDlg table;
        ASSERT_TRUE(ShowOnScreen(table));
        QMenuBar* bar = table.MenuBar();
        const QList<QAction*> titles = bar->actions();
        ASSERT_EQ(titles.size(), 2);
        const QRect first = bar->actionGeometry(titles[0]);
        const QRect second = bar->actionGeometry(titles[1]);
        // Compared with urdu, not just expected true, so the English pass must find the first menu
        // at the left.
        EXPECT_EQ(first.center().x() > second.center().x(), urdu) << titles[0]->text().toStdString();
        if (urdu) {
            // Swapped titles could still be packed at the left edge; the first must also reach
            // into the right half.
            EXPECT_GT(first.right(), bar->width() / 2);
        }
    }
}

// A message box lays itself out: its icon stands at the reader's start.
TEST(RightToLeft, AMessageBoxReadsFromTheRight) {
    for (const bool urdu : {false, true}) {
        const Speaking speaking(urdu ? QStringList{QStringLiteral("ur")} : QStringList{});
        CTableDlg table;
        ASSERT_TRUE(ShowOnScreen(table));
        // Starts as the wrong answer for this pass, so a box whose labels are not found fails
        // below. The direction starts as neither expected value for the same reason.
        bool iconRightOfText = !urdu;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        // Set up before ShowMessageBox is called, because the callback must measure the box while
        // it is open and then click OK.
        NextModal<QMessageBox> watch([&](QMessageBox* box) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            // Object names Qt gives the labels inside its own message box. They are no part of its
            // public interface, hence the null check before the geometry is read.
            const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            direction = box->layoutDirection();
            if (icon && text) iconRightOfText = icon->geometry().center().x() > text->geometry().center().x();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        ShowMessageBox(&table, QStringLiteral("Sorry, not implemented yet :("), MessageIcon::Warning);
        ASSERT_TRUE(watch.Seen());
        EXPECT_EQ(direction, urdu ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(iconRightOfText, urdu);
    }
}

// The letter in brackets after the word is the menu's key, as Alt+F.
TEST(CjkMenus, TheLetterAfterTheWordOpensItsMenu) {
    const Speaking japanese({QStringLiteral("ja")});
    // A language no font can write is passed over, so without this check the keys might be tried
    // on another language's menus.
    ASSERT_EQ(Speaking::Read().value(0), QStringLiteral("ja"));
    CTableDlg table;
    ASSERT_TRUE(ShowOnScreen(table));
    ASSERT_EQ(table.MenuBar()->actions().value(0)->text(), QStringLiteral("ファイル(&F)"));
    // Q must open nothing, which shows that the result for F and H does not come with just any
    // letter.
    const struct {
        Qt::Key key;
        bool opens;
    } keys[] = {{Qt::Key_F, true}, {Qt::Key_H, true}, {Qt::Key_Q, false}};
    for (const auto& k : keys)
        EXPECT_EQ(ChooseMenuByKeys(&table, k.key, Qt::Key_Escape), k.opens) << k.key;
}

// Run where a font writes Japanese (the dev set installs one).
TEST(ScriptFonts, WithAFontForTheScriptTheLanguageIsSpoken) {
    // This test and the next demand opposite font sets, so one run cannot satisfy both.
    ASSERT_TRUE(QFontDatabase::writingSystems().contains(QFontDatabase::Japanese)) << "no CJK font here";
    const Speaking speaking({QStringLiteral("ja"), QStringLiteral("ur")});
    EXPECT_EQ(Speaking::Read().value(0), QStringLiteral("ja"));
}

// Run with a font set of DejaVu alone: boxes in place of every character
// are no Japanese, and the next language the player reads is shown.
TEST(ScriptFonts, WithoutAFontTheNextLanguage) {
    ASSERT_FALSE(QFontDatabase::writingSystems().contains(QFontDatabase::Japanese)) << "a CJK font here";
    {
        // The inner scope ends this object before the next begins, as Read would list the
        // translators of both.
        const Speaking speaking({QStringLiteral("ja"), QStringLiteral("ur")});
        EXPECT_EQ(Speaking::Read().value(0), QStringLiteral("ur"));
    }
    const Speaking speaking({QStringLiteral("ja-JP"), QStringLiteral("ja")});
    // With no further language to fall back on, nothing is installed, not even Qt's own Japanese.
    EXPECT_EQ(Speaking::Read(), QStringList{});
}

}  // namespace
