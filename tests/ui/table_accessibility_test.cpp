// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/resource_ids.h"
#include "tests/support/plain_player.h"
#include "tests/support/qt/table_driver.h"
#include "tests/support/qt/window_system.h"
#include "tests/support/stub_random.h"
#include "tests/ui/stacked_deck.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "ui/table/news_notice.h"
#include "ui/table/picture_names.h"
#include "ui/table/place_descriptions.h"
#include "ui/table/table_dlg.h"

using namespace Qt::StringLiterals;

namespace {

using namespace controls;

// One stacked deal for the first game, another for every later one.
class TwoDeals final : public RandomSource {
public:
    void Seed() override {
        m_current = m_seeded++ == 0 ? &m_first : &m_later;
        m_current->Seed();
    }
    int Draw() override { return m_current->Draw(); }

private:
    StackedDeck m_first{"Ah", {"7s", "7d", "7c", "8s", "8d", "8c"}, {"6s", "6d", "6c", "9s", "Kd", "10c"}};
    StackedDeck m_later{"6s", {}, {}};
    StackedDeck* m_current = &m_first;
    int m_seeded = 0;
};

// Hearts are trumps in the first game, spades after a New game. The player
// leads 6s, the computer beats it with 7s.
class TableAccessibility : public ::testing::Test {
protected:
    TwoDeals deals;
    CTableDlg table{&deals};
    TableDriver driver{table};
    BoxCloser closer;

    QAccessibleInterface* Of(int control) const {
        return QAccessible::queryAccessibleInterface(table.GetDlgItem(control));
    }
    QString DescriptionOf(int control) const { return Of(control)->text(QAccessible::Description); }
    bool Pressable(int control) const {
        return Of(control)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction());
    }
    void Press(int k) { EXPECT_TRUE(driver.PressPlace(k)); }
};

TEST_F(TableAccessibility, EveryPlaceSaysWhereItLiesCountedFromTheLeft) {
    table.Create();
    struct Row {
        const char* words;
        std::array<int, 6> places;
    };
    const Row rows[] = {{"computer's hand, place %1", kComputerPlaces},
                        {"your hand, place %1", kPlayerPlaces},
                        {"table, attack %1", kAttackPlaces},
                        {"table, defence %1", kDefencePlaces}};
    for (const Row& row : rows) {
        std::array<int, 6> leftToRight = row.places;
        std::sort(leftToRight.begin(), leftToRight.end(),
                  [&](int a, int b) { return driver.Place(a)->x() < driver.Place(b)->x(); });
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(DescriptionOf(leftToRight[k]), QString::fromUtf8(row.words).arg(k + 1))
                << "control " << leftToRight[k];
    }
    // Attack k and defence k are one pair: the same number.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(DescriptionOf(kDefencePlaces[k]).back(), DescriptionOf(kAttackPlaces[k]).back()) << k;
    EXPECT_EQ(DescriptionOf(kTrumpPlace), u"trump card, hearts are trumps"_s);
    EXPECT_EQ(DescriptionOf(kDeckPlace), u"deck"_s);
    EXPECT_EQ(DescriptionOf(kTrashPicture), u"trash"_s);

    // The names still say what each place shows.
    EXPECT_EQ(Of(kComputerPlaces[0])->text(QAccessible::Name), u"card back"_s);
    EXPECT_EQ(Of(kPlayerPlaces[0])->text(QAccessible::Name), u"6 of spades"_s);
    // An empty place on the table says its row, so that flat review reads
    // the two rows apart.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Of(kAttackPlaces[k])->text(QAccessible::Name), u"attack %1, no card"_s.arg(k + 1));
        EXPECT_EQ(Of(kDefencePlaces[k])->text(QAccessible::Name), u"defence %1, no card"_s.arg(k + 1));
    }
    EXPECT_EQ(Of(kTrumpPlace)->text(QAccessible::Name), u"Ace of hearts"_s);
    EXPECT_EQ(Of(kTrumpPlace)->role(), QAccessible::Graphic);
}

TEST_F(TableAccessibility, TheTrumpSuitIsToldOnceTheDeckIsGoneAndChangesWithANewGame) {
    Shadow shadow{std::make_unique<TwoDeals>()};
    PlainPlayer player;
    RunModal(table, [&] {
        // Round after round by the plain player: the deck runs out.
        for (int i = 0; i < 500 && table.isVisible() && driver.TextOf(kDeckCounter) != u"0"_s; ++i)
            PlayOnBoth(driver, shadow, player.Next(shadow.state(), shadow.view()));
        ASSERT_EQ(driver.TextOf(kDeckCounter), u"0"_s);
        // Its name as well: flat review reads names only.
        EXPECT_EQ(driver.NameOf(kTrumpPlace), u"trump card, hearts are trumps"_s);
        EXPECT_EQ(driver.NumberIn(kTrumpPlace), pictures::kFelt);
        EXPECT_EQ(DescriptionOf(kTrumpPlace), u"trump card, hearts are trumps"_s);

        driver.ChooseMenu(commands::kNewGame);
        EXPECT_EQ(driver.NameOf(kTrumpPlace), u"6 of spades"_s);
        EXPECT_EQ(DescriptionOf(kTrumpPlace), u"trump card, spades are trumps"_s);
        table.EndDialog(0);
    });
}

// Qt hands change events to an update handler only while accessibility
// is on, which a screen reader on the desktop's bus turns on; no public
// call does it for the offscreen platform.
void SetAccessibilityActive(bool on) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
}

std::vector<QObject*> g_nameChanges;

void RecordNameChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) g_nameChanges.push_back(event->object());
}

TEST_F(TableAccessibility, HintAndCountersTellEveryChangeOfTheirText) {
    RunModal(table, [&] {
        g_nameChanges.clear();
        SetAccessibilityActive(true);
        QAccessible::installUpdateHandler(RecordNameChange);
        const auto changes = [&](int control) {
            return std::count(g_nameChanges.begin(), g_nameChanges.end(), table.GetDlgItem(control));
        };
        // The computer beats the 6 of spades: both hands and the hint change.
        driver.ClickPlace(0);
        EXPECT_GE(changes(kHintLine), 1);
        EXPECT_GE(changes(kPlayerCounter), 1);
        EXPECT_GE(changes(kComputerCounter), 1);
        EXPECT_EQ(changes(kDeckCounter), 0) << "the deck did not change";
        EXPECT_EQ(changes(kTrashCounter), 0) << "the trash did not change";
        // OK: the pair goes to the trash and both hands draw from the deck.
        driver.ClickButton(kOkButton);
        EXPECT_GE(changes(kDeckCounter), 1);
        EXPECT_GE(changes(kTrashCounter), 1);
        QAccessible::installUpdateHandler(nullptr);
        SetAccessibilityActive(false);
        table.EndDialog(0);
    });
}

// Flat review reads the deck's counter on the hint's line, right after
// it: the hint's name is a sentence of its own, its text the rules' own.
TEST(HintName, EndsTheHintAsASentence) {
    const std::pair<QString, QString> cases[] = {
        {u"Fine, your move now"_s, u"Fine, your move now."_s},
        {u"Your move..."_s, u"Your move..."_s},
        {u"Wait!"_s, u"Wait!"_s},
        {u"Again?"_s, u"Again?"_s},
        {u"Ihr Zug\u2026"_s, u"Ihr Zug\u2026"_s},
        {QString(), QString()},
    };
    for (const auto& [hint, name] : cases)
        EXPECT_EQ(HintName(hint), name) << hint.toStdString();
}

TEST_F(TableAccessibility, OnlyTheHandPlacesOfferThePressAction) {
    table.Create();
    for (int control = kComputerPlaces.front(); control <= kDeckPlace; ++control) {
        const bool hand = control >= kPlayerPlaces.front() && control <= kPlayerPlaces.back();
        EXPECT_EQ(Pressable(control), hand) << "control " << control;
    }
    EXPECT_FALSE(Pressable(kTrashPicture));
}

TEST_F(TableAccessibility, PressingAPlacePlaysExactlyAsAClick) {
    // Lead the 6 of spades, then press an empty place and a card whose rank
    // is not on the table: each step shows and tells what a click does.
    const int steps[] = {0, 5, 2, 0};
    struct Seen {
        std::vector<QString> shown;
        std::vector<QString> boxes;
    };
    const auto play = [&](bool byPress) {
        TwoDeals otherDeals;
        CTableDlg other{&otherDeals};
        TableDriver otherDriver{other};
        const std::size_t boxesBefore = closer.Boxes().size();
        Seen seen;
        RunModal(other, [&] {
            for (int k : steps) {
                if (byPress)
                    EXPECT_TRUE(otherDriver.PressPlace(k));
                else
                    otherDriver.ClickPlace(k);
                seen.shown.push_back(otherDriver.Snapshot());
            }
            other.EndDialog(0);
        });
        const std::vector<QString> texts = closer.Texts();
        seen.boxes.assign(texts.begin() + static_cast<std::ptrdiff_t>(boxesBefore), texts.end());
        return seen;
    };
    const Seen clicked = play(false);
    const Seen pressed = play(true);
    EXPECT_EQ(pressed.shown, clicked.shown);
    EXPECT_EQ(pressed.boxes, clicked.boxes);
    EXPECT_EQ(clicked.boxes, (std::vector<QString>{u"There's no card here!"_s, u"Wrong move 9 of spades"_s}));
    EXPECT_NE(clicked.shown.front(), clicked.shown.back()) << "the cards were played";
}

// A screen reader that clicks by the mouse and, taking its click for a
// failed one, presses as well, the click coming before or after the
// press: one gesture, one card.
TEST(EchoOfAGesture, APressAndAClickOfThePlaceCloseTogetherPlayOneCard) {
    enum class Gesture { None, Click, DoubleClick, Press };
    struct Case {
        const char* name;
        Gesture first;   // on place 0
        int waitMs;      // between the two
        Gesture second;  // on place `place`
        int place;
        QString counter;  // the player's cards after
    };
    const int later = static_cast<int>(CPictureCtrl::kEchoOfAGesture.count()) + 100;
    using enum Gesture;
    const Case cases[] = {
        {"click then press at once", Click, 0, Press, 0, u"5"_s},
        {"click then press soon after", Click, 250, Press, 0, u"5"_s},
        {"double click then press", DoubleClick, 0, Press, 0, u"5"_s},
        {"a press on its own", None, 0, Press, 0, u"5"_s},
        {"click then press of another place", Click, 0, Press, 1, u"4"_s},
        {"click then press long after", Click, later, Press, 0, u"4"_s},
        {"press then click at once", Press, 0, Click, 0, u"5"_s},
        {"press then double click soon after", Press, 250, DoubleClick, 0, u"5"_s},
        {"press then click of another place", Press, 0, Click, 1, u"4"_s},
        {"press then click long after", Press, later, Click, 0, u"4"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoDeals deals;
        CTableDlg table{&deals};
        TableDriver driver{table};
        BoxCloser closer;
        const auto act = [&](Gesture gesture, int k) {
            switch (gesture) {
            case None:
                break;
            case Click:
                driver.ClickPlace(k);
                break;
            case DoubleClick:
                driver.DoubleClickPlace(k);
                break;
            case Press:
                EXPECT_TRUE(driver.PressPlace(k));
                break;
            }
        };
        RunModal(table, [&] {
            // The sixes lie first: any two of them may be laid together.
            act(c.first, 0);
            QTest::qWait(c.waitMs);
            act(c.second, c.place);
            EXPECT_EQ(driver.TextOf(kPlayerCounter), c.counter);
            table.EndDialog(0);
        });
        EXPECT_TRUE(closer.Boxes().empty());
    }
}

// Orca's flat review click as it comes on a loaded machine, through the X
// server: a click left of the place's centre and a second at the centre
// (a double click to Qt), and the press action, after the clicks or (when
// the registry held the clicks back until Orca had pressed) before them.
// Only the first plays; a press or a click on its own later still does.
TEST(EchoOfAGestureOnX, OrcasClicksAndItsPressPlayOneCard) {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs an X server";
    for (bool pressFirst : {false, true}) {
        for (int waitMs : {0, 30, 100, 300, 600}) {
            SCOPED_TRACE(testing::Message()
                         << (pressFirst ? "press, then clicks " : "clicks, then press ") << waitMs);
            TwoDeals deals;
            CTableDlg table{&deals};
            TableDriver driver{table};
            BoxCloser closer;
            WindowSystem system(&table);
            RunModal(table, [&] {
                CPictureCtrl* place = driver.Place(kPlayerPlaces[0]);
                const QPoint centre = place->rect().center();
                const auto clicks = [&] {
                    system.Click(place, centre - QPoint(1, 0));
                    system.Click(place, centre);
                };
                if (pressFirst)
                    EXPECT_TRUE(driver.PressPlace(0));
                else
                    clicks();
                ASSERT_TRUE(QTest::qWaitFor([&] { return driver.TextOf(kPlayerCounter) == u"5"_s; }));
                QTest::qWait(waitMs);
                if (pressFirst)
                    clicks();
                else
                    EXPECT_TRUE(driver.PressPlace(0));
                QTest::qWait(200);
                EXPECT_EQ(driver.TextOf(kPlayerCounter), u"5"_s) << "a second card was played";
                if (waitMs == 0) {
                    QTest::qWait(static_cast<int>(CPictureCtrl::kEchoOfAGesture.count()));
                    if (pressFirst)
                        system.Click(place, centre);
                    else
                        EXPECT_TRUE(driver.PressPlace(0));
                    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.TextOf(kPlayerCounter) == u"4"_s; }))
                        << "a gesture of its own played nothing";
                }
                table.EndDialog(0);
            });
            EXPECT_TRUE(closer.Boxes().empty());
        }
    }
}

TEST_F(TableAccessibility, APressDoesNothingWhileAModalWindowIsOverTheTable) {
    RunModal(table, [&] {
        const QString before = driver.Snapshot();
        QDialog over(&table);
        over.setModal(true);
        over.show();
        Press(0);
        EXPECT_EQ(driver.Snapshot(), before);
        over.hide();
        Press(0);
        EXPECT_EQ(driver.NameOf(kAttackPlaces[0]), u"6 of spades"_s);
        table.EndDialog(0);
    });
}

// A speech engine reads "A of hearts" as a letter and "K" as a letter too:
// the ranks of a letter are said in words, the numbers stay.
TEST(PictureNames, SayTheRankInWordsWhereItIsALetter) {
    EXPECT_EQ(PictureName(CardPictureNumber("A", "hearts")), u"Ace of hearts"_s);
    EXPECT_EQ(PictureName(CardPictureNumber("Q", "clubs")), u"Queen of clubs"_s);
    EXPECT_EQ(PictureName(CardPictureNumber("J", "spades")), u"Jack of spades"_s);
    EXPECT_EQ(PictureName(CardPictureNumber("K", "diamonds")), u"King of diamonds"_s);
    EXPECT_EQ(PictureName(CardPictureNumber("7", "hearts")), u"7 of hearts"_s);
    EXPECT_EQ(PictureName(CardPictureNumber("10", "spades")), u"10 of spades"_s);
    // Every card of the deck by its own rank and suit: the table of names
    // and the table of pictures agree.
    const std::map<std::string, QString> words = {
        {"J", u"Jack"_s}, {"Q", u"Queen"_s}, {"K", u"King"_s}, {"A", u"Ace"_s}};
    for (const char* suit : kSuitTexts) {
        for (const char* rank : kRankTexts) {
            const auto word = words.find(rank);
            const QString said = word == words.end() ? QString::fromLatin1(rank) : word->second;
            EXPECT_EQ(PictureName(CardPictureNumber(rank, suit)), said + u" of "_s + QLatin1String(suit))
                << rank << " " << suit;
        }
    }
    EXPECT_EQ(PictureName(pictures::kMarbledBack), u"card back"_s);
    EXPECT_EQ(PictureName(pictures::kFelt), u"empty place"_s);
}

TEST_F(TableAccessibility, EveryCounterSaysWhatItCounts) {
    table.Create();
    const std::pair<int, const char*> counters[] = {{kComputerCounter, "cards in the computer's hand"},
                                                    {kDeckCounter, "cards left in the deck"},
                                                    {kTrashCounter, "cards in the trash"},
                                                    {kPlayerCounter, "cards in your hand"}};
    for (const auto& [control, words] : counters) {
        EXPECT_EQ(DescriptionOf(control), QString::fromUtf8(words)) << "control " << control;
        // The number stays the name, as the counter shows it.
        EXPECT_EQ(Of(control)->text(QAccessible::Name), driver.TextOf(control)) << "control " << control;
    }
}

// What the notice told, and how many message boxes had opened by then.
struct Told {
    QString news;
    std::size_t boxesBefore;
};
std::vector<Told> g_told;
const BoxCloser* g_closer = nullptr;

void RecordNotice(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow || !qobject_cast<CNewsNotice*>(event->object())) return;
    QAccessibleInterface* notice = event->accessibleInterface();
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    // Beside the windows, not inside the table: a screen reader reads a
    // dialog's whole text before a notice inside it.
    EXPECT_EQ(notice->parent(), QAccessible::queryAccessibleInterface(qApp));
    g_told.push_back({notice->text(QAccessible::Name), g_closer ? g_closer->Boxes().size() : 0});
}

// Records what the notice tells while alive.
class NoticeRecorder {
public:
    explicit NoticeRecorder(const BoxCloser& closer) {
        g_told.clear();
        g_closer = &closer;
        SetAccessibilityActive(true);
        QAccessible::installUpdateHandler(RecordNotice);
    }
    ~NoticeRecorder() {
        QAccessible::installUpdateHandler(nullptr);
        SetAccessibilityActive(false);
        g_closer = nullptr;
    }
    // What was told since the last call, one text per action.
    std::vector<QString> Take() {
        std::vector<QString> news;
        for (std::size_t i = m_read; i < g_told.size(); ++i)
            news.push_back(g_told[i].news);
        m_read = g_told.size();
        return news;
    }

private:
    std::size_t m_read = 0;
};

// The computer's hand is 7s 7d 7c 8s 8d 8c and hearts are trumps; the rest
// of the deck decides only which cards are drawn, read from the table.
TEST_F(TableAccessibility, TheComputersAnswerIsToldOnceTheActionIsOver) {
    RunModal(table, [&] {
        NoticeRecorder notices(closer);
        const auto place = [&](const char* card) {
            for (int k = 0; k < 6; ++k) {
                if (driver.NameOf(kPlayerPlaces[k]) == QString::fromUtf8(card)) return k;
            }
            ADD_FAILURE() << card << " is not in the hand";
            return 0;
        };
        const auto shown = [&](int control) { return driver.NameOf(control); };
        using News = std::vector<QString>;

        // Nothing of the computer's beats the King of diamonds.
        driver.ClickPlace(place("King of diamonds"));
        EXPECT_EQ(notices.Take(), News{u"You lead King of diamonds. The computer takes the cards. "
                                       u"You draw Ace of spades. "
                                       u"Computer couldn't beat the cards, so it's again your move"_s});
        driver.ClickPlace(place("6 of spades"));
        EXPECT_EQ(notices.Take(),
                  News{u"You lead 6 of spades. The computer beats 6 of spades with 7 of spades. "
                       u"Press OK to end your move, or add another card"_s});
        // OK tells the cards drawn, then what the computer does.
        driver.ClickButton(kOkButton);
        const QString lead = shown(kAttackPlaces[0]);
        EXPECT_EQ(notices.Take(), News{u"You draw King of spades. The computer leads "_s + lead +
                                       u". Try to beat this..."_s});
        ASSERT_EQ(lead, u"8 of spades"_s) << "the computer leads the rank it holds most of, lowest first";
        driver.ClickPlace(place("9 of spades"));
        EXPECT_EQ(
            notices.Take(),
            News{
                u"You beat 8 of spades with 9 of spades. The computer adds 8 of diamonds. Try to beat this..."_s});
        EXPECT_EQ(shown(kAttackPlaces[1]), u"8 of diamonds"_s);
        // Taking tells only the computer's next lead.
        driver.ClickButton(kTakeButton);
        EXPECT_EQ(notices.Take(),
                  News{u"The computer leads "_s + shown(kAttackPlaces[0]) + u". Try to beat this..."_s});
        // Scroll tells the cards it shows, and a card that does not beat is
        // told, though the screen shows nothing of it.
        const QString before = driver.Snapshot();
        driver.ClickButton(kScrollButton);
        driver.ClickButton(kScrollButton);
        driver.ClickPlace(place("6 of clubs"));
        EXPECT_EQ(driver.Snapshot(), before);
        EXPECT_EQ(notices.Take(), (News{u"Cards 7 to 8 of 8: King of spades, Ace of spades."_s,
                                        u"Cards 1 to 6 of 8: 6 of diamonds, 6 of clubs, 8 of spades, "
                                        u"8 of diamonds, 9 of spades, 10 of clubs."_s,
                                        u"The 6 of clubs does not beat the 7 of diamonds."_s}));

        driver.ChooseMenu(commands::kNewGame);
        EXPECT_EQ(notices.Take(), News{u"The master card is 6 of spades. Your move..."_s});
        table.EndDialog(0);
    });
}

// Hearts are trumps: the Ace of hearts is turned up.
TEST_F(TableAccessibility, TheFirstGameIsToldOnceTheWindowHasTheKeys) {
    NoticeRecorder notices(closer);
    table.Create();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.Take(), std::vector<QString>{}) << "told while no one could hear it";
    RunModal(table, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
        QCoreApplication::processEvents();
        EXPECT_EQ(notices.Take(), std::vector<QString>{u"The master card is Ace of hearts. Your move..."_s});
        // Told once: the window's keys going away and back tell nothing.
        QDialog other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
        QCoreApplication::processEvents();
        EXPECT_EQ(notices.Take(), std::vector<QString>{});
        table.EndDialog(0);
    });
}

// A whole game by a plain player: whatever the deal, nothing is told twice
// for one action, and nothing after the result's box, which is the last.
TEST(TableNews, AWholeGameTellsEachAnswerBeforeAnyBox) {
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        PseudoRandom random(seed);
        CTableDlg table(&random);
        TableDriver driver(table);
        Shadow shadow(seed);
        PlainPlayer player;
        BoxCloser closer;
        int actions = 0;
        RunModal(table, [&] {
            NoticeRecorder notices(closer);
            for (; actions < 2000 && table.isVisible(); ++actions) {
                const std::size_t before = g_told.size();
                PlayOnBoth(driver, shadow, player.Next(shadow.state(), shadow.view()));
                EXPECT_LE(g_told.size(), before + 1) << "action " << actions;
            }
            ASSERT_FALSE(table.isVisible()) << "seed " << seed;
            ASSERT_FALSE(closer.Boxes().empty());
            const QString result = closer.Boxes().back().text;
            EXPECT_TRUE(result == u"You have won"_s || result == u"Computer has won"_s ||
                        result == u"No winner this time"_s)
                << result.toStdString();
            ASSERT_FALSE(g_told.empty());
            EXPECT_LT(g_told.back().boxesBefore, closer.Boxes().size())
                << "told after the result: " << g_told.back().news.toStdString();
        });
    }
}

}  // namespace
