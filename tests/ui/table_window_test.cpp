// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/resource_ids.h"
#include "tests/support/qt/table_driver.h"
#include "tests/ui/stacked_deck.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "ui/table/table_dlg.h"

using namespace Qt::StringLiterals;

namespace {

using namespace controls;

// Hearts are trumps. The player leads 6s, the computer beats it with 7s;
// the player may add the other sixes and sevens, each beaten in its suit.
class TableWindow : public ::testing::Test {
protected:
    // The first list goes to the computer and the second to the player. The deck stands before the
    // table because the table is given its address: members are destroyed in the reverse of this
    // order, so the deck outlives its user.
    StackedDeck deck{"Ah", {"7s", "7d", "7c", "8s", "8d", "8c"}, {"6s", "6d", "6c", "9s", "Kd", "10c"}};
    CTableDlg table{&deck};
    TableDriver driver{table};
    BoxCloser closer;

    // name: what the place shows, as the picture is named; an empty place
    // on the table is named for its row and number instead.
    void ExpectShows(int control, const QString& name) {
        // The accessible name and the picture are checked apart, so a place whose name is right
        // but whose picture is stale still fails. For an empty place the two differ: the picture
        // is the one named "empty place", while the name may be "attack 2, no card".
        EXPECT_EQ(driver.NameOf(control), name == u"empty place" ? EmptyName(control) : name)
            << "control " << control;
        // The game shows only the marbled one of the two backs.
        const int number = name == u"card back" ? pictures::kMarbledBack : PictureNumberNamed(name);
        EXPECT_EQ(driver.NumberIn(control), number) << "control " << control;
    }

    // Names count from 1 while the arrays count from 0, so kAttackPlaces[1] gives "attack 2, no
    // card". A control in neither row, such as a hand place, keeps the plain name.
    static QString EmptyName(int control) {
        for (int k = 0; k < 6; ++k) {
            if (control == kAttackPlaces[k]) return u"attack %1, no card"_s.arg(k + 1);
            if (control == kDefencePlaces[k]) return u"defence %1, no card"_s.arg(k + 1);
        }
        return u"empty place"_s;
    }
};

TEST_F(TableWindow, ShowsTheDealtGameAtStart) {
    // The body runs while the table is open as a modal dialog, and EndDialog at its end lets
    // RunModal return. An ASSERT inside returns from the lambda only, not from the test.
    RunModal(table, [&] {
        for (int control : kComputerPlaces)
            ExpectShows(control, u"card back"_s);
        // Sorted by rank; cards of one rank keep the order of the deal.
        const QString hand[] = {u"6 of spades"_s, u"6 of diamonds"_s, u"6 of clubs"_s,
                                u"9 of spades"_s, u"10 of clubs"_s,   u"King of diamonds"_s};
        // The deal has Kd before 10c and the window must show 10c first, which proves the sort;
        // 6s, 6d and 6c staying in the order dealt prove that equal ranks are not moved.
        for (int k = 0; k < 6; ++k)
            ExpectShows(kPlayerPlaces[k], hand[k]);
        for (int control : kAttackPlaces)
            ExpectShows(control, u"empty place"_s);
        for (int control : kDefencePlaces)
            ExpectShows(control, u"empty place"_s);
        ExpectShows(kTrumpPlace, u"Ace of hearts"_s);
        ExpectShows(kDeckPlace, u"card back"_s);
        ExpectShows(kTrashPicture, u"card back"_s);

        EXPECT_EQ(driver.TextOf(kComputerCounter), u"6"_s);
        EXPECT_EQ(driver.TextOf(kPlayerCounter), u"6"_s);
        // 36 cards less two hands of six leave 24, the trump card counted in.
        EXPECT_EQ(driver.TextOf(kDeckCounter), u"24"_s);
        EXPECT_EQ(driver.TextOf(kTrashCounter), u"0"_s);
        EXPECT_EQ(driver.TextOf(kHintLine), u"Your move..."_s);
        for (int button : {kScrollButton, kOkButton, kTakeButton})
            EXPECT_FALSE(driver.Enabled(button));
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, HasAFixedFrameWithTheMenuAndTheIcon) {
    table.Create();
    EXPECT_EQ(table.windowTitle(), u"Tarvo game"_s);
    EXPECT_FALSE(table.windowIcon().isNull());
    const Qt::WindowFlags flags = table.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // Equal minimum and maximum sizes are what keeps a user from resizing the window.
    EXPECT_EQ(table.minimumSize(), table.maximumSize());
    // The menu bar's height depends on style and font, so it is added to the fixed 518 rather than
    // written into the number. It is read after the window is exposed, when the layout is done.
    EXPECT_EQ(table.size(), QSize(635, 518 + table.MenuBar()->height()));

    QStringList menu;
    // The menus are flattened to lines of menu text and item text, so one comparison covers order,
    // wording and the shortcut letters marked by &. A separator is an action too and would add a
    // line with no item text.
    for (QAction* top : table.MenuBar()->actions()) {
        for (QAction* item : top->menu()->actions())
            menu.append(top->text() + u' ' + item->text());
    }
    EXPECT_EQ(menu, (QStringList{u"&File &New game"_s, u"&File E&xit"_s, u"&Help &Rules"_s,
                                 u"&Help &History"_s, u"&Help &About"_s}));
    // Each item sends the command number it must send.
    const std::pair<int, QString> items[] = {
        {commands::kNewGame, u"&New game"_s}, {commands::kExit, u"E&xit"_s},
        {commands::kRules, u"&Rules"_s},      {commands::kHistory, u"&History"_s},
        {commands::kAbout, u"&About"_s},
    };
    for (const auto& [command, text] : items) {
        // A null action ends the test here, before the next line reads through the pointer.
        ASSERT_NE(table.Action(command), nullptr) << command;
        EXPECT_EQ(table.Action(command)->text(), text);
    }
}

TEST_F(TableWindow, EveryCardPlaceHoldsAWholeCardPicture) {
    table.Create();
    // This walks control numbers, not the place arrays, so it relies on every number from the
    // first computer place to kDeckPlace belonging to a place.
    for (int control = kComputerPlaces.front(); control <= kDeckPlace; ++control) {
        // contentsRect leaves out the frame, so 69 by 94 is the room left for the picture itself.
        EXPECT_EQ(driver.Place(control)->contentsRect().size(), QSize(69, 94)) << "control " << control;
    }
}

TEST_F(TableWindow, OnlyTheThreeButtonsTakeTheFocusInTheirOrder) {
    table.Create();
    QList<QWidget*> focusable;
    for (QWidget* child : table.findChildren<QWidget*>()) {
        // findChildren goes through nested widgets as well, so a stray focusable label or picture
        // anywhere in the window would raise the count above three.
        if (child->focusPolicy() != Qt::NoFocus && child != table.MenuBar()) focusable.append(child);
    }
    EXPECT_EQ(focusable.size(), 3);
    QWidget* scroll = table.GetDlgItem(kScrollButton);
    // nextInFocusChain also steps through widgets that take no focus, so these two checks demand
    // that the buttons be direct neighbours in the chain, not merely in the right order.
    EXPECT_EQ(scroll->nextInFocusChain(), table.GetDlgItem(kOkButton));
    EXPECT_EQ(table.GetDlgItem(kOkButton)->nextInFocusChain(), table.GetDlgItem(kTakeButton));
    for (int button : {kScrollButton, kOkButton, kTakeButton}) {
        auto* push = table.GetDlgItem<QPushButton>(button);
        // In a QDialog, Enter can press the default button even when another widget has the focus;
        // with both properties off, no button is reached that way.
        EXPECT_FALSE(push->isDefault() || push->autoDefault()) << "button " << button;
    }
}

// Space presses the button that has the focus, as the keys of a keyboard
// reach it through the window.
TEST_F(TableWindow, TheFocusGoesToAButtonThatCanBePressed) {
    RunModal(table, [&] {
        // The native window is there once the dialog is shown, so its handle is fetched inside the
        // run. QApplication::focusWidget, used below, needs an active window, hence the wait.
        QWindow* window = table.windowHandle();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // No button is enabled at the start, so none has the focus.
        EXPECT_EQ(table.focusWidget(), nullptr);

        // 6s beaten by 7s: OK is enabled and takes the focus.
        driver.ClickPlace(0);
        ASSERT_TRUE(driver.Enabled(kOkButton));
        EXPECT_EQ(QApplication::focusWidget(), table.GetDlgItem(kOkButton));

        // OK ends the round and is disabled; the computer leads, and Take
        // takes the focus without a Tab.
        QTest::keyClick(window, Qt::Key_Space);
        // The two cards are the 6s and the 7s that beat it.
        EXPECT_EQ(driver.TextOf(kTrashCounter), u"2"_s);
        ASSERT_FALSE(driver.Enabled(kOkButton));
        ASSERT_TRUE(driver.Enabled(kTakeButton));
        EXPECT_EQ(QApplication::focusWidget(), table.GetDlgItem(kTakeButton));

        // Take picks up the computer's card; it leads again, Take keeps the focus.
        QTest::keyClick(window, Qt::Key_Space);
        // Six dealt, less the 6s, plus one drawn when the round ended, plus the card taken make 7.
        // That is one more than the six hand places can show, so Scroll comes on.
        EXPECT_EQ(driver.TextOf(kPlayerCounter), u"7"_s);
        EXPECT_TRUE(driver.Enabled(kScrollButton));
        EXPECT_EQ(QApplication::focusWidget(), table.GetDlgItem(kTakeButton));
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, OnlyTheHandPlacesAnswerClicks) {
    RunModal(table, [&] {
        const QString before = driver.Snapshot();
        for (int control = kComputerPlaces.front(); control <= kDeckPlace; ++control) {
            // The hand places form one run of numbers, so two bounds are enough to skip them.
            if (control >= kPlayerPlaces.front() && control <= kPlayerPlaces.back()) continue;
            QTest::mouseClick(driver.Place(control), Qt::LeftButton);
        }
        QTest::mouseClick(driver.Place(kTrashPicture), Qt::LeftButton);
        EXPECT_EQ(driver.Snapshot(), before);
        EXPECT_TRUE(closer.Boxes().empty());

        driver.ClickPlace(0);
        // A click on the hand must alter the snapshot; otherwise the equality above could hold
        // merely because the snapshot misses changes.
        EXPECT_NE(driver.Snapshot(), before);
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, TheSecondAttackCardLiesInControl1016) {
    RunModal(table, [&] {
        driver.ClickPlace(0);
        ExpectShows(kAttackPlaces[0], u"6 of spades"_s);
        ExpectShows(kDefencePlaces[0], u"7 of spades"_s);
        EXPECT_EQ(driver.TextOf(kHintLine), u"Press OK to end your move, or add another card"_s);

        // This is place 0 again but another card: once 6s has left, the hand closes up and 6d
        // moves into the first place.
        driver.ClickPlace(0);
        ExpectShows(kAttackPlaces[1], u"6 of diamonds"_s);
        ExpectShows(kDefencePlaces[1], u"7 of diamonds"_s);
        ExpectShows(kAttackPlaces[2], u"empty place"_s);
        // Second from the left.
        EXPECT_LT(driver.Place(kAttackPlaces[0])->x(), driver.Place(kAttackPlaces[1])->x());
        EXPECT_LT(driver.Place(kAttackPlaces[1])->x(), driver.Place(kAttackPlaces[2])->x());
        // Two cards gone from each hand of six leave 4; nothing is drawn while the round is still
        // open.
        EXPECT_EQ(driver.TextOf(kPlayerCounter), u"4"_s);
        EXPECT_EQ(driver.TextOf(kComputerCounter), u"4"_s);
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, ThePlaceSetLastLiesOnTop) {
    RunModal(table, [&] {
        // The places share a parent, so their geometries can be intersected directly, and childAt
        // at the centre of the overlap gives the widget uppermost there. The overlap must not be
        // empty, or the point would prove nothing.
        const auto topAt = [&](int lower, int upper) {
            QWidget* place = driver.Place(upper);
            const QRect both = driver.Place(lower)->geometry().intersected(place->geometry());
            ASSERT_FALSE(both.isEmpty());
            EXPECT_EQ(place->parentWidget()->childAt(both.center()), place) << upper << " over " << lower;
        };
        topAt(kTrumpPlace, kDeckPlace);
        topAt(kAttackPlaces[0], kDefencePlaces[0]);
        driver.ClickPlace(0);
        // A play sets the attack card and then the card that beats it, so the defence place must
        // still end on top.
        topAt(kAttackPlaces[0], kDefencePlaces[0]);

        // Set in the other order, the other place lies on top.
        table.ShowTrumpPicture(table.LoadPicture(pictures::kCardPictures[pictures::kHearts][pictures::kAce]));
        topAt(kDeckPlace, kTrumpPlace);
        table.ShowAttackCard(0,
                             table.LoadPicture(pictures::kCardPictures[pictures::kSpades][pictures::kSix]));
        topAt(kDefencePlaces[0], kAttackPlaces[0]);
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, ADisabledButtonIgnoresAClick) {
    RunModal(table, [&] {
        const QString before = driver.Snapshot();
        for (int button : {kScrollButton, kOkButton, kTakeButton})
            driver.ClickButton(button);
        EXPECT_EQ(driver.Snapshot(), before);

        driver.ClickPlace(0);
        ASSERT_TRUE(driver.Enabled(kOkButton));
        driver.ClickButton(kOkButton);
        // The beaten pair went to the trash and the computer leads.
        EXPECT_EQ(driver.TextOf(kTrashCounter), u"2"_s);
        ExpectShows(kDefencePlaces[0], u"empty place"_s);
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, ADoubleClickPlaysOneCard) {
    RunModal(table, [&] {
        driver.DoubleClickPlace(0);
        // Were the second press taken as a click of its own, it would play 6d, by then in place 0:
        // attack 2 would be filled and the counter would read 4, not 5.
        ExpectShows(kAttackPlaces[0], u"6 of spades"_s);
        ExpectShows(kAttackPlaces[1], u"empty place"_s);
        EXPECT_EQ(driver.TextOf(kPlayerCounter), u"5"_s);
        EXPECT_TRUE(closer.Boxes().empty());
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, ARefusedCardIsToldInABoxAndChangesNothing) {
    struct Refused {
        int place;
        const char* text;
    };
    // After 6s beaten by 7s the hand is 6d 6c 9s 10c Kd.
    const Refused cases[] = {{5, "There's no card here!"}, {2, "Wrong move 9 of spades"}};
    RunModal(table, [&] {
        driver.ClickPlace(0);
        // Five cards fill places 0 to 4, so place 5 is empty and gets the first text. Place 2
        // holds 9s, and with only a six and a seven on the table a nine may not be added.
        for (const Refused& c : cases) {
            SCOPED_TRACE(c.text);
            const QString before = driver.Snapshot();
            // Boxes add up over the cases, so the count before the click is kept and exactly one
            // more is asked for; the last entry is then the box of this click.
            const std::size_t boxes = closer.Boxes().size();
            driver.ClickPlace(c.place);
            ASSERT_EQ(closer.Boxes().size(), boxes + 1) << c.text;
            const SeenBox& box = closer.Boxes().back();
            EXPECT_EQ(box.text, QString::fromUtf8(c.text));
            EXPECT_EQ(box.title, QCoreApplication::applicationName());
            EXPECT_EQ(box.buttons, 1);
            EXPECT_EQ(box.icon, QMessageBox::NoIcon);
            EXPECT_EQ(box.owner, &table);
            EXPECT_EQ(driver.Snapshot(), before) << c.text;
        }
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, NewGameDealsAfreshWithTheButtonsOff) {
    RunModal(table, [&] {
        driver.ClickPlace(0);
        ASSERT_TRUE(driver.Enabled(kOkButton));
        driver.ChooseMenu(commands::kNewGame);
        // The stacked deck deals the same cards again.
        ExpectShows(kAttackPlaces[0], u"empty place"_s);
        // 6s had been played, so finding it in place 0 again, with six cards counted, shows a new
        // deal and not just a cleared table.
        ExpectShows(kPlayerPlaces[0], u"6 of spades"_s);
        EXPECT_EQ(driver.TextOf(kPlayerCounter), u"6"_s);
        EXPECT_EQ(driver.TextOf(kHintLine), u"Your move..."_s);
        for (int button : {kScrollButton, kOkButton, kTakeButton})
            EXPECT_FALSE(driver.Enabled(button));
        EXPECT_TRUE(table.isVisible());
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, ExitEndsTheRunWithOkAndNoQuestion) {
    // There is no EndDialog here, because the menu command itself has to end the run. The card
    // played first leaves a round open, which must not bring up a question either.
    const int result = RunModal(table, [&] {
        driver.ClickPlace(0);
        driver.ChooseMenu(commands::kExit);
    });
    EXPECT_EQ(result, res::kIdOk);
    EXPECT_TRUE(closer.Boxes().empty());
}

TEST_F(TableWindow, RulesAreNotWrittenYet) {
    RunModal(table, [&] {
        const QString before = driver.Snapshot();
        driver.ChooseMenu(commands::kRules);
        // Texts holds every box seen so far, so this asks for exactly one.
        EXPECT_EQ(closer.Texts(), (std::vector<QString>{u"Sorry, not implemented yet :("_s}));
        EXPECT_EQ(driver.Snapshot(), before);
        EXPECT_TRUE(table.isVisible());
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, EscapeAndTheCloseBoxEndTheRunAtOnce) {
    EXPECT_EQ(RunModal(table,
                       [&] {
                           driver.ClickPlace(0);
                           // Escape with a round open gives kIdCancel, where the Exit command
                           // gives kIdOk. The table must be hidden even before RunModal returns.
                           QTest::keyClick(&table, Qt::Key_Escape);
                           EXPECT_FALSE(table.isVisible());
                       }),
              res::kIdCancel);

    // The first run is over, so the close box gets a table of its own. No hands are listed, since
    // no card is looked at or played in it.
    StackedDeck again{"Ah", {}, {}};
    CTableDlg other{&again};
    // Closing the QWindow brings the dialog a close event, as the button in the title bar does.
    EXPECT_EQ(RunModal(other, [&] { other.windowHandle()->close(); }), res::kIdCancel);
    EXPECT_TRUE(closer.Boxes().empty());
}

// Closes the table and then, in the same event, still shows a hint and a
// box, as the end of a game does.
class ClosingTable : public CTableDlg {
public:
    using CTableDlg::CTableDlg;

protected:
    void OnCommand(int id) override {
        // Two calls in a row check that a repeated close still ends the run normally, with kIdOk.
        if (id == commands::kRules) {
            CloseTable();
            CloseTable();
            SetHint("after the close");
        }
        // The base class opens the Rules box here, when the close has already been asked for, so
        // the box needs its owner still on screen.
        CTableDlg::OnCommand(id);
    }
};

TEST_F(TableWindow, CloseTableWaitsForTheEndOfTheEvent) {
    ClosingTable closing{&deck};
    const int result = RunModal(closing, [&] {
        TableDriver(closing).ChooseMenu(commands::kRules);
        // The close is put off, not dropped: the table is gone by the time the command has been
        // handled and its box closed.
        EXPECT_FALSE(closing.isVisible());
    });
    EXPECT_EQ(result, res::kIdOk);
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_TRUE(closer.Boxes()[0].ownerVisible) << "closed inside the box of the same event";
    EXPECT_EQ(closing.GetDlgItemText(kHintLine), u"after the close"_s);
}

TEST_F(TableWindow, CountersHintAndButtonsAreReadAsTheyShow) {
    RunModal(table, [&] {
        driver.ClickPlace(0);
        // A sentence of its own (HintName); the line shows the rules' text.
        EXPECT_EQ(driver.NameOf(kHintLine), u"Press OK to end your move, or add another card."_s);
        EXPECT_EQ(driver.TextOf(kHintLine), u"Press OK to end your move, or add another card"_s);
        EXPECT_EQ(driver.NameOf(kPlayerCounter), u"5"_s);
        EXPECT_EQ(driver.NameOf(kOkButton), u"OK"_s);
        // 6s has been beaten, so OK is on and Take is off; the accessible interfaces must report
        // both states as the buttons have them.
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(table.GetDlgItem(kOkButton));
        EXPECT_EQ(ok->role(), QAccessible::Button);
        EXPECT_FALSE(ok->state().disabled);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(table.GetDlgItem(kTakeButton))->state().disabled);
        QAccessibleInterface* place = QAccessible::queryAccessibleInterface(driver.Place(kAttackPlaces[0]));
        EXPECT_EQ(place->role(), QAccessible::Graphic);
        EXPECT_EQ(place->text(QAccessible::Name), u"6 of spades"_s);
        table.EndDialog(0);
    });
}

TEST_F(TableWindow, EveryLabelAndCounterFitsItsBox) {
    table.Create();
    // The labels are counted so that the loop cannot pass by finding none.
    int texts = 0;
    for (QLabel* label : table.findChildren<QLabel*>()) {
        if (label == table.GetDlgItem(kHintLine)) continue;
        ++texts;
        // Counters up to two digits.
        const QString widest = label->text().size() <= 2 ? QStringLiteral("36") : label->text();
        // A short text is measured as 36, the size of the whole pack, so a counter that shows one
        // digit now must still have room for two.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(widest), label->width())
            << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << label->text().toStdString();
    }
    EXPECT_EQ(texts, 7 + 4) << "seven labels, four counters";
}

TEST_F(TableWindow, EveryHintFitsTheHintLineWrappedAtWords) {
    const char* hints[] = {"Your move...", "Try to beat this...",
                           "Press OK to end your move, or add another card",
                           "Computer couldn't beat the cards, so it's again your move"};
    table.Create();
    auto* hint = table.GetDlgItem<QLabel>(kHintLine);
    const int line = hint->fontMetrics().lineSpacing();
    EXPECT_GE(hint->height(), 4 * line) << "room for four lines";
    for (const char* text : hints) {
        table.SetHint(text);
        EXPECT_TRUE(hint->wordWrap());
        // heightForWidth gives the height of the text once wrapped at the present width, so a hint
        // that wraps into more lines than the box holds fails here.
        EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << text;
        // No word is cut: the longest one fits the width.
        for (const QString& word : QString::fromUtf8(text).split(u' '))
            EXPECT_LE(hint->fontMetrics().horizontalAdvance(word), hint->width()) << text;
    }
}

// Run once more at QT_SCALE_FACTOR=2 (see CMakeLists.txt).
TEST_F(TableWindow, PicturesAreRenderedAtTheScreensPixelRatio) {
    RunModal(table, [&] {
        const char* scale = std::getenv("QT_SCALE_FACTOR");
        // With the variable unset the ratio is 1 and each pixmap must be 69 by 94 pixels; at 2 it
        // must be 138 by 188, so a small picture merely stretched on screen would fail.
        const qreal ratio = scale ? std::atof(scale) : 1.0;
        ASSERT_EQ(table.devicePixelRatioF(), ratio);
        for (int control : {kPlayerPlaces[0], kTrumpPlace, kDeckPlace, kTrashPicture}) {
            const QPixmap pixmap = driver.Place(control)->pixmap();
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << control;
            EXPECT_EQ(pixmap.size(), QSize(69, 94) * ratio) << control;
        }
        table.EndDialog(0);
    });
}

}  // namespace
