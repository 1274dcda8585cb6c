// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QDialog>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/resource_ids.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "tests/ui/stacked_deck.h"
#include "ui/table/table_dlg.h"
#include "tests/support/qt/table_driver.h"

using namespace Qt::StringLiterals;

namespace {

using namespace controls;

// The screen reader's press action on the player's place k.
void PressPlace(const CTableDlg& table, int k) {
    QAccessible::queryAccessibleInterface(table.GetDlgItem(kPlayerPlaces[k]))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
}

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
        return Of(control)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    }
    void Press(int k) const { PressPlace(table, k); }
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
    EXPECT_EQ(Of(kAttackPlaces[0])->text(QAccessible::Name), u"empty place"_s);
    EXPECT_EQ(Of(kTrumpPlace)->text(QAccessible::Name), u"A of hearts"_s);
    EXPECT_EQ(Of(kTrumpPlace)->role(), QAccessible::Graphic);
}

TEST_F(TableAccessibility, TheTrumpSuitIsToldOnceTheDeckIsGoneAndChangesWithANewGame) {
    RunModal(table, [&] {
        // Take every lead, end every round at once: the deck runs out.
        for (int i = 0; i < 500 && table.isVisible() && driver.TextOf(kDeckCounter) != u"0"_s; ++i) {
            if (driver.Enabled(kTakeButton))
                driver.ClickButton(kTakeButton);
            else if (driver.Enabled(kOkButton))
                driver.ClickButton(kOkButton);
            else
                driver.ClickPlace(0);
        }
        ASSERT_EQ(driver.TextOf(kDeckCounter), u"0"_s);
        EXPECT_EQ(driver.NameOf(kTrumpPlace), u"empty place"_s);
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
                    PressPlace(other, k);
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

}  // namespace
