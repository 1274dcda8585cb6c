// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <optional>

#include "game/resource_ids.h"
#include "res/strings/strings.h"
#include "res/version/version_info.h"
#include "tests/support/qt/close_as_user.h"
#include "tests/support/qt/image_plugins.h"
#include "tests/support/qt/menu_driver.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qtest_main.h"
#include "tests/support/qt/window_system.h"
#include "ui/app/game_app.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/history_dlg.h"
#include "ui/table/table_dlg.h"

using namespace Qt::StringLiterals;

// Runs under CGameApp itself, built as game_app_test.bin, so the
// application's name shows that only the extension is dropped.
class GameAppTest : public QObject {
    Q_OBJECT

private slots:
    // First, before any other test shows a window.
    void startsWithoutImagePlugins();
    void namesItselfAfterTheProgramFile();
    void exitEndsTheProgramAtOnce();
    void rulesShowsItsMessage();
    void f1ShowsHowToPlay_data();
    void f1ShowsHowToPlay();
    void howToPlayLeavesThePlayGoing();
    void historyAndAboutAreModalOverTheTable();
    void newGameDropsTheGameInProgress();
    void escapeEndsTheTableAfterKeyboardMenus_data();
    void escapeEndsTheTableAfterKeyboardMenus();
    void mnemonicsWorkAfterEveryWindow_data();
    void mnemonicsWorkAfterEveryWindow();
    void spacePressesTheButtonThatCanBePressed();
    void keysStayWithABoxAfterAClickBehindIt_data();
    void keysStayWithABoxAfterAClickBehindIt();
    void keysGoToTheBoxInFrontWhenHowToPlayCloses();
};

namespace {

const QString kRulesText = QStringLiteral("Sorry, not implemented yet :(");

CGameApp* App() {
    return static_cast<CGameApp*>(QCoreApplication::instance());
}

// Runs the program's table through InitInstance; steps drive the window.
// Should they leave it open, it is closed, so a failure cannot hang the run.
bool RunTable(const std::function<void(CTableDlg*)>& steps) {
    NextModal<CTableDlg> watch([&steps](CTableDlg* table) {
        QVERIFY(QTest::qWaitForWindowActive(table));
        steps(table);
        if (table->isVisible()) table->EndDialog(res::kIdCancel);
    });
    const bool result = App()->InitInstance();
    return watch.Seen() && !result;
}

// What the table shows: the three counters, the trash counter and the hint.
QStringList Shown(CTableDlg* table) {
    QStringList texts;
    for (int id : {controls::kComputerCounter, controls::kPlayerCounter, controls::kDeckCounter,
                   controls::kTrashCounter, controls::kHintLine})
        texts.append(table->GetDlgItemText(id));
    return texts;
}

// A click that comes from the window system, which keeps it from a window
// that a modal dialog blocks.
void ClickThroughWindow(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, widget->rect().center()));
}

// Ends a dialog that a failed check left open, so the run goes on.
auto EndIfLeftOpen(CDialog* dialog) {
    return qScopeGuard([dialog] {
        if (dialog->isVisible()) dialog->EndDialog(res::kIdCancel);
    });
}

// The How to play window on screen; nullptr if none is.
CDialog* ShownHowToPlay() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == u"How to play")
            return qobject_cast<CDialog*>(window);
    }
    return nullptr;
}

bool Enabled(CTableDlg* table, int id) {
    return table->GetDlgItem(id)->isEnabled();
}

}  // namespace

// Each image format plugin Qt loads is dear at start-up, and a start at
// ratio 1 reads no image file: the menu bar's icons wait until drawn.
void GameAppTest::startsWithoutImagePlugins() {
    QVERIFY(!AnImagePluginIsLoaded());
    QVERIFY(RunTable([](CTableDlg* table) {
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QCoreApplication::processEvents();
        QVERIFY2(!AnImagePluginIsLoaded(), "the start loaded an image format plugin");
    }));
}

void GameAppTest::namesItselfAfterTheProgramFile() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("game_app_test"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(TARVO_PROJECT_VERSION));

    const auto& version = res::kVersionInfo;
    const auto text = [](const res::VersionNumber& v) {
        return QStringLiteral("%1, %2, %3, %4").arg(v.major).arg(v.minor).arg(v.patch).arg(v.build);
    };
    QString fileVersion;
    QString productVersion;
    for (const res::VersionEntry& entry : version.strings) {
        if (qstrcmp(entry.key, "FileVersion") == 0) fileVersion = QString::fromUtf8(entry.value);
        if (qstrcmp(entry.key, "ProductVersion") == 0) productVersion = QString::fromUtf8(entry.value);
    }
    QCOMPARE(fileVersion, text(version.fileVersion));
    QCOMPARE(productVersion, text(version.productVersion));
}

void GameAppTest::exitEndsTheProgramAtOnce() {
    NextMessageBox unexpected;
    bool closed = false;
    QVERIFY(RunTable([&](CTableDlg* table) {
        // In the middle of a round: the computer has beaten a card of the
        // player's. The deal is random, so the computer may take the first
        // cards it is given; the hand is refilled and the player leads again.
        for (int i = 0; i < 20 && !Enabled(table, controls::kOkButton); ++i)
            QTest::mouseClick(table->GetDlgItem(controls::kPlayerPlaces[0]), Qt::LeftButton);
        QVERIFY(Enabled(table, controls::kOkButton));
        QVERIFY(ChooseMenuByKeys(table, Qt::Key_F, Qt::Key_X));
        closed = !table->isVisible();
    }));
    QVERIFY(closed);
    QVERIFY(!unexpected.Box().seen);
}

void GameAppTest::rulesShowsItsMessage() {
    QVERIFY(RunTable([&](CTableDlg* table) {
        const QStringList before = Shown(table);
        NextMessageBox rules;
        QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_R));
        QVERIFY(rules.Box().seen);
        QCOMPARE(rules.Box().text, kRulesText);
        QCOMPARE(rules.Box().title, QStringLiteral("game_app_test"));
        QCOMPARE(rules.Box().icon, QMessageBox::NoIcon);
        QCOMPARE(Shown(table), before);
        QVERIFY(table->isVisible());
    }));
}

void GameAppTest::f1ShowsHowToPlay_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("close");
    QTest::newRow("at the table, closed by OK") << "table"
                                                << "OK";
    QTest::newRow("at the table, closed by Enter") << "table"
                                                   << "Enter";
    QTest::newRow("at the table, closed by Escape") << "table"
                                                    << "Escape";
    QTest::newRow("at the table, closed by its close box") << "table"
                                                           << "close box";
    QTest::newRow("in the About box") << "About"
                                      << "Escape";
    QTest::newRow("in the History box") << "History"
                                        << "OK";
    QTest::newRow("in the Rules message") << "message"
                                          << "Escape";
}

void GameAppTest::f1ShowsHowToPlay() {
    QFETCH(QString, where);
    QFETCH(QString, close);
    bool ended = false;
    QVERIFY(RunTable([&](CTableDlg* table) {
        const QStringList before = Shown(table);
        std::optional<NextMessageBox> unexpected;
        if (where != u"message") unexpected.emplace();
        bool seen = false;
        // Checks the window F1 opened in front of front, then closes it.
        const auto check = [&](QWidget* front) {
            CDialog* dialog = ShownHowToPlay();
            QVERIFY(dialog);
            seen = true;
            const auto guard = EndIfLeftOpen(dialog);
            // In front with the keys, and no box blocks it: a window of its own.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QVERIFY(!dialog->isModal());
            QVERIFY(front->isVisible());

            // A label for each paragraph, which a screen reader reads as
            // one, in their order; together they fit the rules' box.
            QStringList paragraphs;
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                QVERIFY(label->wordWrap());
                QAccessibleInterface* read =
                    QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
                QVERIFY(read && read->role() == QAccessible::StaticText);
                paragraphs << read->text(QAccessible::Name);
            }
            QVERIFY(paragraphs.size() > 1);
            QCOMPARE(paragraphs.join(u"\n\n"_s), QString::fromUtf8(res::kHowToPlay));
            const QWidget* rules = dialog->GetDlgItem<QWidget>(controls::kHowToPlayText);
            QVERIFY2(rules->heightForWidth(rules->width()) <= rules->height(), "the rules fit their box");
            // On one screen: no larger than the table.
            QVERIFY(dialog->width() <= table->width() && dialog->height() <= table->height());
            // Beside the table where the screen has room on one side of it,
            // and on the screen.
            const QRect screen = table->screen()->availableGeometry();
            const QRect tableFrame = table->frameGeometry();
            const QRect frame = dialog->frameGeometry();
            QVERIFY(screen.contains(frame));
            if (qMax(screen.right() - tableFrame.right(), tableFrame.left() - screen.left()) > frame.width())
                QVERIFY(!frame.intersects(tableFrame));

            // F1 again, in it or in the window behind it: no second window,
            // and it comes to the front.
            QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
            QVERIFY(Activate(front));
            QTest::keyClick(front->windowHandle(), Qt::Key_F1);
            QTRY_VERIFY(dialog->isActiveWindow());
            QCOMPARE(ShownHowToPlay(), dialog);
            int open = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                open += window->isVisible() && window->windowTitle() == u"How to play";
            QCOMPARE(open, 1);

            CloseAsUser(dialog, close == u"OK"       ? CloseBy::OkButton
                                : close == u"Enter"  ? CloseBy::Enter
                                : close == u"Escape" ? CloseBy::Escape
                                                     : CloseBy::CloseBox);
            QVERIFY(!dialog->isVisible());
            // The keys go back to the window in front of the table.
            QTRY_VERIFY(front->isActiveWindow());
        };
        // F1 in a side dialog, which stays open and modal over the table.
        const auto inSideDialog = [&](QWidget* side) {
            QPointer<QWidget> open(side);
            const auto guard = qScopeGuard([&open] {
                if (open && open->isVisible()) open->close();
            });
            QVERIFY(QTest::qWaitForWindowActive(side));
            QTest::keyClick(side->windowHandle(), Qt::Key_F1);
            check(side);
            QCOMPARE(QApplication::activeModalWidget(), side);
            QTest::keyClick(side->windowHandle(), Qt::Key_Escape);
        };
        if (where == u"table") {
            QTest::keyClick(table->windowHandle(), Qt::Key_F1);
            check(table);
        } else if (where == u"About") {
            NextModal<CAboutDlg> about(inSideDialog);
            QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_A));
            QVERIFY(about.Seen());
        } else if (where == u"History") {
            NextModal<CHistoryDlg> history(inSideDialog);
            QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_H));
            QVERIFY(history.Seen());
        } else {
            NextModal<QMessageBox> rules(inSideDialog);
            QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_R));
            QVERIFY(rules.Seen());
        }
        QVERIFY(seen);
        QVERIFY(!unexpected || !unexpected->Box().seen);
        QCOMPARE(Shown(table), before);
        QVERIFY(table->isVisible());

        // The table has the keys back and answers Escape.
        QTRY_VERIFY(table->isActiveWindow());
        QTest::keyClick(table->windowHandle(), Qt::Key_Escape);
        ended = !table->isVisible();
    }));
    QVERIFY(ended);
}

void GameAppTest::howToPlayLeavesThePlayGoing() {
    QPointer<CDialog> howToPlay;
    QVERIFY(RunTable([&](CTableDlg* table) {
        QTest::keyClick(table->windowHandle(), Qt::Key_F1);
        howToPlay = ShownHowToPlay();
        QVERIFY(howToPlay);
        QVERIFY(QTest::qWaitForWindowActive(howToPlay));
        // A click on a card through the window system plays it: the
        // computer beats it or takes it, which the hint tells.
        ClickThroughWindow(table->GetDlgItem(controls::kPlayerPlaces[0]));
        QVERIFY(table->GetDlgItemText(controls::kHintLine) != u"Your move...");
        QVERIFY(howToPlay->isVisible());
        // A box of the table leaves How to play usable: Escape closes it
        // while the box stays open.
        NextModal<CAboutDlg> about([&](CAboutDlg* dialog) {
            const auto guard = EndIfLeftOpen(dialog);
            QVERIFY(Activate(howToPlay));
            QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Escape);
            QVERIFY(!howToPlay->isVisible());
            QVERIFY(dialog->isVisible());
            QTRY_VERIFY(dialog->isActiveWindow());
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_A));
        QVERIFY(about.Seen());
        // Open again when the table ends: it ends with the table.
        QTRY_VERIFY(table->isActiveWindow());
        QTest::keyClick(table->windowHandle(), Qt::Key_F1);
        howToPlay = ShownHowToPlay();
        QVERIFY(howToPlay);
        QVERIFY(ChooseMenuByKeys(table, Qt::Key_F, Qt::Key_X));
    }));
    QVERIFY(!howToPlay);
}

void GameAppTest::historyAndAboutAreModalOverTheTable() {
    QVERIFY(RunTable([](CTableDlg* table) {
        const QStringList before = Shown(table);
        QWidget* place = table->GetDlgItem(controls::kPlayerPlaces[0]);
        // The same click reaches the table once no dialog is open: the card
        // is laid, and the computer beats it or takes it, which the hint tells.
        const auto clickedThrough = [table, place] {
            ClickThroughWindow(place);
            return table->GetDlgItemText(controls::kHintLine) != u"Your move...";
        };

        NextModal<CHistoryDlg> history([table, &clickedThrough](CHistoryDlg* dialog) {
            const auto guard = EndIfLeftOpen(dialog);
            QCOMPARE(dialog->parentWidget(), table);
            QVERIFY(dialog->isModal());
            QVERIFY(!clickedThrough());
            QTest::mouseClick(dialog->GetDlgItem(res::kIdOk), Qt::LeftButton);
        });
        QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_H));
        QVERIFY(history.Seen());
        QCOMPARE(Shown(table), before);

        NextModal<CAboutDlg> about([table, &clickedThrough](CAboutDlg* dialog) {
            const auto guard = EndIfLeftOpen(dialog);
            QCOMPARE(dialog->parentWidget(), table);
            QVERIFY(dialog->isModal());
            QVERIFY(!clickedThrough());
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(ChooseMenuByKeys(table, Qt::Key_H, Qt::Key_A));
        QVERIFY(about.Seen());
        QCOMPARE(Shown(table), before);
        QVERIFY(table->findChildren<CDialog*>().isEmpty());

        QVERIFY(clickedThrough());
    }));
}

void GameAppTest::newGameDropsTheGameInProgress() {
    QVERIFY(RunTable([](CTableDlg* table) {
        // Play until the player holds more than six cards: lead, end the
        // round with OK once beaten, take whatever the computer leads.
        NextMessageBox unexpected;
        for (int i = 0; i < 40 && !Enabled(table, controls::kScrollButton) && !unexpected.Box().seen; ++i) {
            if (Enabled(table, controls::kTakeButton))
                QTest::mouseClick(table->GetDlgItem(controls::kTakeButton), Qt::LeftButton);
            else if (Enabled(table, controls::kOkButton))
                QTest::mouseClick(table->GetDlgItem(controls::kOkButton), Qt::LeftButton);
            else
                QTest::mouseClick(table->GetDlgItem(controls::kPlayerPlaces[0]), Qt::LeftButton);
        }
        QVERIFY2(!unexpected.Box().seen, qPrintable(unexpected.Box().text));
        QVERIFY(Enabled(table, controls::kScrollButton));
        QVERIFY(table->GetDlgItemText(controls::kPlayerCounter).toInt() > 6);

        QVERIFY(ChooseMenuByKeys(table, Qt::Key_F, Qt::Key_N));
        QCOMPARE(Shown(table), (QStringList{u"6"_s, u"6"_s, u"24"_s, u"0"_s, u"Your move..."_s}));
        QVERIFY(!Enabled(table, controls::kScrollButton));
        QVERIFY(!Enabled(table, controls::kOkButton));
        QVERIFY(!Enabled(table, controls::kTakeButton));
        QVERIFY(table->isVisible());
    }));
}

void GameAppTest::escapeEndsTheTableAfterKeyboardMenus_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("item");  // 0: the menu is closed by Escape
    QTest::addColumn<bool>("buttonFocused");
    QTest::newRow("File menu closed by Escape, at the start") << int(Qt::Key_F) << 0 << false;
    QTest::newRow("File menu closed by Escape, OK focused") << int(Qt::Key_F) << 0 << true;
    QTest::newRow("About by Alt+H, A, closed by Escape") << int(Qt::Key_H) << int(Qt::Key_A) << false;
    QTest::newRow("About by Alt+H, A, OK focused") << int(Qt::Key_H) << int(Qt::Key_A) << true;
    QTest::newRow("History by Alt+H, H, closed by Escape") << int(Qt::Key_H) << int(Qt::Key_H) << false;
    QTest::newRow("History by Alt+H, H, OK focused") << int(Qt::Key_H) << int(Qt::Key_H) << true;
}

// Every key goes to the window, which hands it to its focus, as the keys
// of a keyboard do.
void GameAppTest::escapeEndsTheTableAfterKeyboardMenus() {
    QFETCH(int, menu);
    QFETCH(int, item);
    QFETCH(bool, buttonFocused);
    bool ended = false;
    QVERIFY(RunTable([&](CTableDlg* table) {
        QWindow* window = table->windowHandle();
        QWidget* focused = nullptr;
        if (buttonFocused) {
            for (int i = 0; i < 20 && !Enabled(table, controls::kOkButton); ++i)
                QTest::mouseClick(table->GetDlgItem(controls::kPlayerPlaces[0]), Qt::LeftButton);
            QTest::keyClick(window, Qt::Key_Tab);
            focused = table->GetDlgItem(controls::kOkButton);
        }
        QCOMPARE(QApplication::focusWidget(), focused);

        int sideDialogs = 0;
        const auto closeByEscape = [&sideDialogs](CDialog* dialog) {
            const auto guard = EndIfLeftOpen(dialog);
            ++sideDialogs;
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        };
        NextModal<CAboutDlg> about(closeByEscape);
        NextModal<CHistoryDlg> history(closeByEscape);
        QVERIFY(ChooseMenuByKeys(table, Qt::Key(menu), item ? Qt::Key(item) : Qt::Key_Escape));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(sideDialogs, item ? 1 : 0);
        QCOMPARE(about.Seen(), item == Qt::Key_A);

        QVERIFY(Activate(table));
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(window, Qt::Key_Escape);
        ended = !table->isVisible();
    }));
    QVERIFY(ended);
}

void GameAppTest::mnemonicsWorkAfterEveryWindow_data() {
    QTest::addColumn<int>("item");  // in the Help menu; 0: F1
    QTest::addColumn<QString>("closer");
    const std::pair<int, const char*> openers[] = {
        {0, "F1"}, {Qt::Key_R, "Alt+H R"}, {Qt::Key_H, "Alt+H H"}, {Qt::Key_A, "Alt+H A"}};
    for (const auto& [item, opener] : openers) {
        for (const char* closer : {"Escape", "Enter", "close box"})
            QTest::addRow("%s, closed by %s", opener, closer) << item << closer;
    }
}

// Every key is typed as the window system delivers it (under X on the
// server's keyboard), to the window that has the keys: none is activated
// by hand.
void GameAppTest::mnemonicsWorkAfterEveryWindow() {
    QFETCH(int, item);
    QFETCH(QString, closer);
    bool ended = false;
    QVERIFY(RunTable([&](CTableDlg* table) {
        WindowSystem system(table);
        bool closed = false;
        const auto close = [&](QWidget* window) {
            const auto guard = qScopeGuard([window] {
                if (window->isVisible()) window->hide();
            });
            QVERIFY(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
            if (closer == u"Escape")
                system.Type(Qt::Key_Escape);
            else if (closer == u"Enter")
                system.Type(Qt::Key_Return);
            else
                system.PressCloseBox(window);
            closed = QTest::qWaitFor([window] { return !window->isVisible(); });
        };
        NextModal<QMessageBox> rules(close);
        NextModal<CHistoryDlg> history(close);
        NextModal<CAboutDlg> about(close);
        if (!item) {
            system.Type(Qt::Key_F1);
            QVERIFY(QTest::qWaitFor([] { return ShownHowToPlay() != nullptr; }));
            close(ShownHowToPlay());
        } else {
            system.TypeWithAlt(Qt::Key_H);
            QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
            system.Type(Qt::Key(item));
            QVERIFY(QTest::qWaitFor([&closed] { return closed; }));
        }
        QVERIFY2(closed, "the window closed");
        QVERIFY(!QApplication::activePopupWidget());

        // The menu that opens, if one does, once the bar has let go of the keys.
        const auto menuOpenedBy = [&](Qt::Key letter) {
            system.TypeWithAlt(letter);
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000))
                return QString();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            const QString title = menu ? menu->title() : QStringLiteral("?");
            system.Type(Qt::Key_Escape);
            if (!QTest::qWaitFor([table] {
                    return !QApplication::activePopupWidget() &&
                           QApplication::focusWidget() != table->MenuBar();
                }))
                return QStringLiteral("a menu that stays");
            return title;
        };
        QCOMPARE(menuOpenedBy(Qt::Key_F), QStringLiteral("&File"));
        QCOMPARE(menuOpenedBy(Qt::Key_H), QStringLiteral("&Help"));
        system.Type(Qt::Key_Escape);
        ended = QTest::qWaitFor([table] { return !table->isVisible(); });
    }));
    QVERIFY(ended);
}

// The keys as the window system delivers them; the cards by mouse.
void GameAppTest::spacePressesTheButtonThatCanBePressed() {
    NextMessageBox unexpected;
    QVERIFY(RunTable([](CTableDlg* table) {
        WindowSystem system(table);
        QWidget* ok = table->GetDlgItem(controls::kOkButton);
        QWidget* take = table->GetDlgItem(controls::kTakeButton);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        // Until the computer beats a card rather than taking it.
        for (int i = 0; i < 20 && !ok->isEnabled(); ++i)
            QTest::mouseClick(table->GetDlgItem(controls::kPlayerPlaces[0]), Qt::LeftButton);
        QVERIFY(ok->isEnabled());
        QCOMPARE(QApplication::focusWidget(), ok);

        // OK ends the round; the computer leads and Take has the focus.
        system.Type(Qt::Key_Space);
        QTRY_VERIFY(!ok->isEnabled());
        QVERIFY(take->isEnabled());
        QCOMPARE(QApplication::focusWidget(), take);

        // Take picks up the card led, no Tab first.
        const int held = table->GetDlgItemText(controls::kPlayerCounter).toInt();
        system.Type(Qt::Key_Space);
        QTRY_COMPARE(table->GetDlgItemText(controls::kPlayerCounter).toInt(), held + 1);
        QCOMPARE(QApplication::focusWidget(), take);
    }));
    QVERIFY(!unexpected.Box().seen);
}

void GameAppTest::keysStayWithABoxAfterAClickBehindIt_data() {
    QTest::addColumn<int>("item");  // in the Help menu
    QTest::newRow("Rules") << int(Qt::Key_R);
    QTest::newRow("History") << int(Qt::Key_H);
    QTest::newRow("About") << int(Qt::Key_A);
}

// Under X with no window manager a click on a window hands it the
// server's keyboard focus, also when a box blocks it; the keys then went to
// a window that takes none, and the box never saw Escape again.
void GameAppTest::keysStayWithABoxAfterAClickBehindIt() {
    QFETCH(int, item);
    QVERIFY(RunTable([&](CTableDlg* table) {
        WindowSystem system(table);
        QWidget* place = table->GetDlgItem(controls::kPlayerPlaces[0]);
        const QString hint = table->GetDlgItemText(controls::kHintLine);
        bool closed = false;
        NextModal<QDialog> box([&](QDialog* dialog) {
            const auto guard = qScopeGuard([dialog] {
                if (dialog->isVisible()) dialog->hide();
            });
            QVERIFY(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            system.Click(place, place->rect().center());
            // Time for the server's focus to move, and for a card to be played.
            QTest::qWait(300);
            system.Type(Qt::Key_Escape);
            closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 3000);
        });
        system.TypeWithAlt(Qt::Key_H);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        system.Type(Qt::Key(item));
        QVERIFY(QTest::qWaitFor([&box] { return box.Seen(); }));
        QVERIFY2(closed, "Escape closed the box");
        QCOMPARE(table->GetDlgItemText(controls::kHintLine), hint);
        QVERIFY(table->isVisible());
        // The keys are the table's again.
        system.Type(Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([table] { return !table->isVisible(); }));
    }));
}

// F1, then the table takes the keys and opens a box; How to play, still
// usable, closes by a click on its OK: the keys go to the box in front,
// and once it has closed to the table.
void GameAppTest::keysGoToTheBoxInFrontWhenHowToPlayCloses() {
    // Offscreen, a click activates no window.
    if (QGuiApplication::platformName() != u"xcb") QSKIP("the server's clicks are for an X server");
    QVERIFY(RunTable([&](CTableDlg* table) {
        WindowSystem system(table);
        system.Type(Qt::Key_F1);
        QVERIFY(QTest::qWaitFor([] { return ShownHowToPlay() && ShownHowToPlay()->isActiveWindow(); }));
        QPointer<CDialog> howToPlay = ShownHowToPlay();
        QWidget* place = table->GetDlgItem(controls::kPlayerPlaces[0]);
        system.Click(place, place->rect().center());
        QVERIFY(QTest::qWaitFor([table] { return table->isActiveWindow(); }));
        bool closed = false;
        NextModal<QMessageBox> rules([&](QMessageBox* box) {
            const auto guard = qScopeGuard([box] {
                if (box->isVisible()) box->hide();
            });
            QVERIFY(QTest::qWaitFor([box] { return box->isActiveWindow(); }));
            auto* ok = howToPlay->findChild<QPushButton*>();
            QVERIFY(ok);
            system.Click(ok, ok->rect().center());
            QVERIFY(QTest::qWaitFor([&howToPlay] { return !howToPlay || !howToPlay->isVisible(); }));
            QTest::qWait(300);
            system.Type(Qt::Key_Return);
            closed = QTest::qWaitFor([box] { return !box->isVisible(); }, 3000);
        });
        system.TypeWithAlt(Qt::Key_H);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        system.Type(Qt::Key_R);
        QVERIFY(QTest::qWaitFor([&rules] { return rules.Seen(); }));
        QVERIFY2(closed, "Return closed the box");
        system.Type(Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([table] { return !table->isVisible(); }));
    }));
}

int main(int argc, char** argv) {
    return RunOffscreenTest<GameAppTest, CGameApp>(argc, argv);
}

#include "game_app_test.moc"
