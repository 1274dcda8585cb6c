// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "tests/game/table_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/state_checks.h"

namespace {

using namespace controls;
using namespace pictures;

// A primitive call as PrimitiveLogView notes it.
std::string Shown(int control, int picture) {
    // Checks what the view draws for a given game state: pictures, counter texts, buttons, and the
    // sorting and paging of the player's hand. PrimitiveTest notes each ShowPicture and ShowText
    // call, so the order inside one operation can be compared. The tests built on TableTest
    // arrange cards by name and then read the controls, the log or the state. ShowPlayerHand sorts
    // m_playerHand in place, which is why many expectations read the hand back from the state
    // after the redraw.
    return std::to_string(control) + "=" + std::to_string(picture);
}
// The quotes keep a text apart from a picture number: on control 5, the text 13 reads 5="13" and
// picture 13 reads 5=13.
std::string Written(int control, const std::string& text) {
    return std::to_string(control) + "=\"" + text + "\"";
}

// Also notes every primitive call, to see the order inside an operation.
class PrimitiveLogView : public RecordingView {
public:
    using RecordingView::RecordingView;
    std::vector<std::string> primitives;

protected:
    // The call is noted first and then passed on, so the base class still handles it as usual.
    void ShowPicture(int control, Picture picture) override {
        primitives.push_back(Shown(control, NumberOf(picture)));
        RecordingView::ShowPicture(control, picture);
    }
    void ShowText(int control, std::string_view text) override {
        primitives.push_back(Written(control, std::string(text)));
        RecordingView::ShowText(control, text);
    }
};

// Sets up its own objects instead of using TableTest, whose view does not note primitive calls.
class PrimitiveTest : public ::testing::Test {
protected:
    // Starting a game draws as well. Clearing the notes afterwards leaves only the calls made by
    // the test itself.
    PrimitiveTest() {
        game.StartNewGame();
        view.primitives.clear();
    }
    // The state stands first because members are built in order of declaration, and both the view
    // and the game are constructed from it.
    GameState state{};
    PrimitiveLogView view{state};
    CountingRandom random;
    Game game{state, view, &random};
};

TEST_F(PrimitiveTest, ClearTableImagesGoesAlongTheAttackRowThenTheDefenceRow) {
    // Counts that are neither zero nor full show that every place of both rows is cleared whatever
    // the counts are, and that the counts themselves stay.
    state.m_attackCount = 3;
    state.m_defenceCount = 2;
    view.ClearTableImages();
    std::vector<std::string> felt;
    for (int place : kAttackPlaces)
        felt.push_back(Shown(place, kFelt));
    for (int place : kDefencePlaces)
        felt.push_back(Shown(place, kFelt));
    // Comparing whole lists checks the order and also that nothing else was drawn.
    EXPECT_EQ(view.primitives, felt);
    EXPECT_EQ(state.m_attackCount, 3);
    EXPECT_EQ(state.m_defenceCount, 2);
}

TEST_F(PrimitiveTest, UpdateCountersShowsDeckPlayerComputerTrash) {
    state.m_deckCount = 0;
    state.m_playerCount = 13;
    state.m_computerCount = 8;
    state.m_trashCount = 15;
    view.UpdateCounters();
    EXPECT_EQ(view.primitives,
              (std::vector<std::string>{Written(kDeckCounter, "0"), Written(kPlayerCounter, "13"),
                                        Written(kComputerCounter, "8"), Written(kTrashCounter, "15")}));
}

TEST_F(PrimitiveTest, CountersReadAsTheFormatsPrintThemForEveryCount) {
    // The counters are eight bits wide, so this loop covers every value they can hold.
    for (int count = 0; count < 256; ++count) {
        state.m_deckCount = state.m_playerCount = state.m_computerCount = state.m_trashCount =
            static_cast<std::uint8_t>(count);
        view.UpdateCounters();
        // Twelve bytes hold the longest 32-bit int, a sign and ten digits, with its terminator.
        char d[12];
        char i[12];
        std::snprintf(d, sizeof d, "%d", count);
        std::snprintf(i, sizeof i, "%i", count);
        EXPECT_EQ(view.TextIn(kDeckCounter), d);
        EXPECT_EQ(view.TextIn(kTrashCounter), d);
        EXPECT_EQ(view.TextIn(kPlayerCounter), i);
        EXPECT_EQ(view.TextIn(kComputerCounter), i);
    }
}

TEST_F(PrimitiveTest, ShowComputerHandLaysTheFeltThenTheBacks) {
    state.m_computerCount = 2;
    view.ShowComputerHand();
    // All places get felt first and only then the backs, so a place beyond the count is left
    // showing felt. Only the computer's count was changed; 24, 6 and 0 come from the fresh deal.
    std::vector<std::string> shown;
    for (int place : kComputerPlaces)
        shown.push_back(Shown(place, kFelt));
    shown.insert(shown.end(),
                 {Shown(kComputerPlaces[0], kMarbledBack), Shown(kComputerPlaces[1], kMarbledBack),
                  Written(kDeckCounter, "24"), Written(kPlayerCounter, "6"), Written(kComputerCounter, "2"),
                  Written(kTrashCounter, "0")});
    EXPECT_EQ(view.primitives, shown);
}

TEST_F(PrimitiveTest, RowSlotsGoToTheirPlacesAndOtherSlotsNowhere) {
    // The stub leaves the deck in build order, where index 5 is the jack of hearts.
    const Picture p = state.m_deck[5].picture;
    for (int k = 0; k < 6; ++k) {
        view.primitives.clear();
        view.ShowAttackCard(k, p);
        view.ShowDefenceCard(k, p);
        EXPECT_EQ(view.primitives,
                  (std::vector<std::string>{Shown(kAttackPlaces[k], kCardPictures[kHearts][kJack]),
                                            Shown(kDefencePlaces[k], kCardPictures[kHearts][kJack])}));
    }
    view.primitives.clear();
    // The values just outside 0 to 5 on both sides, and 255, which is what -1 becomes in eight
    // bits.
    for (int k : {-1, 6, 7, 255}) {
        view.ShowAttackCard(k, p);
        view.ShowDefenceCard(k, p);
    }
    EXPECT_TRUE(view.primitives.empty());
}

TEST_F(PrimitiveTest, TrumpDeckAndHintHaveTheirOwnControls) {
    view.ShowTrumpPicture(state.m_emptyPicture);
    view.ShowDeckPicture(state.m_backPicture);
    view.SetHint("Try to beat this...");
    EXPECT_EQ(view.primitives,
              (std::vector<std::string>{Shown(kTrumpPlace, kFelt), Shown(kDeckPlace, kMarbledBack),
                                        Written(kHintLine, "Try to beat this...")}));
}

class PlayerHandTest : public TableTest {};

TEST_F(PlayerHandTest, SortKeepsEqualRanksInOrder) {
    Arrange({.player = {"10h", "6s", "Kc", "6d"}});
    view.ShowPlayerHand();
    // The six of spades was given before the six of diamonds and stays before it. The order goes
    // by rank and not by text, where "10" would come before "6".
    EXPECT_EQ(PlayerHand(), (std::vector<std::string>{"6s", "6d", "10h", "Kc"}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(view.PictureIn(kPlayerPlaces[k]), state.m_playerHand[k].picture);
    }
    EXPECT_EQ(view.PictureIn(kPlayerPlaces[4]), state.m_emptyPicture);
    EXPECT_EQ(view.PictureIn(kPlayerPlaces[5]), state.m_emptyPicture);
}

TEST_F(PlayerHandTest, SortsAWholeDeckInOneRedraw) {
    // All 36 cards, highest rank first and the suits in a different order in every rank.
    std::vector<std::string> hand;
    const char* ranks[] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6"};
    const char* suits[] = {"s", "c", "d", "h"};
    for (int r = 0; r < 9; ++r) {
        // The suits turn by one place per rank: aces run s, c, d, h and kings c, d, h, s. A sort
        // that also ordered suits would therefore be noticed.
        for (int s = 0; s < 4; ++s)
            hand.push_back(std::string(ranks[r]) + suits[(s + r) % 4]);
    }
    // The default trump is already in this hand and deckCount is 0, so the deck stays empty.
    Arrange({.player = hand, .deckCount = 0});
    view.ShowPlayerHand();

    std::vector<std::string> expected;
    // Ranks now run from six up to ace, while the suits inside each rank keep the order they had
    // in the hand.
    for (int r = 8; r >= 0; --r) {
        for (int s = 0; s < 4; ++s)
            expected.push_back(std::string(ranks[r]) + suits[(s + r) % 4]);
    }
    EXPECT_EQ(PlayerHand(), expected);
}

// The sort as the rule reads: n - 1 full passes on the cards themselves.
void FullPasses(GameState& s) {
    // With a count of 0 or 1 neither loop runs, so the hand stays as it is.
    const std::uint8_t n = s.m_playerCount;
    for (std::uint8_t pass = 1; pass < n; ++pass) {
        for (std::uint8_t j = 0; j + 1 < n; ++j) {
            Card& a = s.m_playerHand[j];
            Card& b = s.m_playerHand[j + 1];
            // Only a strictly higher rank moves up, which keeps equal ranks in order. An empty
            // slot on either side stops the swap, so cards cannot pass it.
            if (RankHigher(a.rank, b.rank) && a.picture != s.m_emptyPicture &&
                b.picture != s.m_emptyPicture) {
                std::swap(a, b);
            }
        }
    }
}

TEST_F(PlayerHandTest, SortGivesTheOrderOfTheFullPasses) {
    // Puts all 36 cards into the deck, each with its picture of this game, as the source for the
    // shuffles below.
    Arrange({.deckCount = 36});
    // A fixed seed gives the same random numbers in every run, so a failing trial can be repeated.
    std::mt19937 random(7);
    for (int trial = 0; trial < 3000; ++trial) {
        std::array<Card, 36> cards = state.m_deck;
        std::shuffle(cards.begin(), cards.end(), random);
        // From 0 to 36, so both the empty hand and the full one occur.
        const int n = static_cast<int>(random() % 37);
        state.m_playerCount = static_cast<std::uint8_t>(n);
        for (int i = 0; i < kHandSlots; ++i) {
            state.m_playerHand[i] = cards[i];
            // Empty slots below the count do not occur in play, but the rule covers them.
            if (i >= n || random() % 8 == 0) state.m_playerHand[i].picture = state.m_emptyPicture;
        }
        // Copied before the redraw, so both sorts start from the same hand.
        GameState expected = state;
        FullPasses(expected);
        view.ShowPlayerHand();
        // Goes over all slots and not just the first n, so a sort that touched cards past the
        // count would fail too.
        for (int i = 0; i < kHandSlots; ++i) {
            ASSERT_EQ(state.m_playerHand[i].rank, expected.m_playerHand[i].rank)
                << "trial " << trial << " slot " << i;
            ASSERT_EQ(state.m_playerHand[i].suit, expected.m_playerHand[i].suit)
                << "trial " << trial << " slot " << i;
            ASSERT_EQ(state.m_playerHand[i].picture, expected.m_playerHand[i].picture)
                << "trial " << trial << " slot " << i;
        }
    }
}

TEST_F(PlayerHandTest, SortNeverMovesAnEmptySlot) {
    // Not a state of play: an empty slot below the count stays where it is.
    Arrange({.player = {"Kc", "9d", "7d"}});
    // The picture alone makes a slot empty; the rank and suit of the nine remain. King and seven
    // are out of order, but they are never neighbours, so neither moves.
    state.m_playerHand[1].picture = state.m_emptyPicture;
    view.ShowPlayerHand();
    EXPECT_EQ(NameOf(state.m_playerHand[0]), "Kc");
    EXPECT_EQ(state.m_playerHand[1].picture, state.m_emptyPicture);
    EXPECT_EQ(NameOf(state.m_playerHand[2]), "7d");
}

// One row of the button test: the size of the player's hand, whether a beaten attack lies on the
// table (zero for none), and which buttons should still be on after the redraw.
struct ButtonCase {
    const char* what;
    int cards;
    int attack;
    bool scrollAfter;
    bool okAfter;
};

class HandButtonsTest : public TableTest, public ::testing::WithParamInterface<ButtonCase> {};

// ShowPlayerHand only ever turns buttons off.
TEST_P(HandButtonsTest, RedrawTurnsOffScrollAndOkWhenUnusable) {
    const ButtonCase& c = GetParam();
    const char* cards[] = {"6s", "7s", "8s", "9s", "10s", "Js", "Qs", "Ks"};
    Layout layout{.computer = {"Ad"}};
    for (int i = 0; i < c.cards; ++i)
        layout.player.push_back(cards[i]);
    // One attack card with one higher card of its suit on it, so no attack is left open.
    if (c.attack) {
        layout.attack = {"7c"};
        layout.defence = {"8c"};
    }
    Arrange(layout);
    // Both buttons start enabled because a redraw does not switch them on. One that is on at the
    // end was left alone.
    view.EnableButton(kScrollButton, true);
    view.EnableButton(kOkButton, true);
    view.ClearLog();

    view.ShowPlayerHand();

    EXPECT_EQ(view.IsEnabled(kScrollButton), c.scrollAfter);
    EXPECT_EQ(view.IsEnabled(kOkButton), c.okAfter);
    // Turning a button off inside the redraw must not leave a log entry of its own.
    EXPECT_EQ(view.Log(), (std::vector<std::string>{"ShowPlayerHand()"}));
}

// Scrolling needs more cards than the six places show, so six cards turn it off and seven leave it
// on. OK stays on only in the rows with a beaten attack.
INSTANTIATE_TEST_SUITE_P(TableView, HandButtonsTest,
                         ::testing::Values(ButtonCase{"no cards, no attack", 0, 0, false, false},
                                           ButtonCase{"six cards, no attack", 6, 0, false, false},
                                           ButtonCase{"six cards, a beaten attack", 6, 1, false, true},
                                           ButtonCase{"seven cards, no attack", 7, 0, true, false},
                                           ButtonCase{"eight cards, a beaten attack", 8, 1, true, true}),
                         NamedByWhat{});

TEST_F(PlayerHandTest, EmptyHandShowsSixEmptyPlaces) {
    Arrange({.computer = {"Ad"}, .deckCount = 0});
    view.ShowPlayerHand();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(view.PictureIn(kPlayerPlaces[k]), state.m_emptyPicture);
    EXPECT_FALSE(view.IsEnabled(kScrollButton));
    EXPECT_FALSE(view.IsEnabled(kOkButton));
    EXPECT_EQ(view.TextIn(kPlayerCounter), "0");
}

TEST_F(PlayerHandTest, SevenCardsOnPageOneShowTheSeventhAndFelt) {
    Arrange({.player = {"6s", "7s", "8s", "9s", "10s", "Js", "Qs"}});
    // Page 1 begins at slot 6, so the seventh card comes to the first place and the other five
    // have no card.
    state.m_handPage = 1;
    view.ShowPlayerHand();
    EXPECT_EQ(view.PictureIn(kPlayerPlaces[0]), Named("Qs").picture);
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(view.PictureIn(kPlayerPlaces[k]), state.m_emptyPicture);
}

TEST_F(PlayerHandTest, ScrollPagesThroughThirteenCardsAndWraps) {
    std::vector<std::string> hand = {"6s", "7s", "8s", "9s", "10s", "Js", "Qs",
                                     "Ks", "As", "6d", "7d", "8d",  "9d"};
    Arrange({.player = hand});
    view.ShowPlayerHand();  // sorted: 6s 6d 7s 7d 8s 8d 9s 9d 10s Js Qs Ks As
    view.ClearLog();

    // Thirteen cards fill pages of six, six and one. The entry at each step is the page shown
    // after step + 1 scrolls, so page 0 comes last, when the third scroll wraps round. An empty
    // name stands for a place without a card.
    const std::vector<std::vector<std::string>> pages = {{"9s", "9d", "10s", "Js", "Qs", "Ks"},
                                                         {"As", "", "", "", "", ""},
                                                         {"6s", "6d", "7s", "7d", "8s", "8d"}};
    for (int step = 0; step < 3; ++step) {
        game.OnScroll();
        EXPECT_EQ(state.m_handPage, (step + 1) % 3);
        for (int k = 0; k < 6; ++k) {
            const std::string& name = pages[step][k];
            const Picture expected = name.empty() ? state.m_emptyPicture : Named(name).picture;
            EXPECT_EQ(view.PictureIn(kPlayerPlaces[k]), expected) << "page " << step + 1 << " place " << k;
        }
    }
    // Each scroll redraws the hand once and logs nothing else.
    EXPECT_EQ(view.Log(), std::vector<std::string>(3, "ShowPlayerHand()"));
}

TEST_F(PlayerHandTest, ScrollWithSixCardsStaysOnPageZero) {
    Arrange({.player = {"6s", "7s", "8s", "9s", "10s", "Js"}});
    // Six cards fit on one page, so the next page is page 0 again.
    game.OnScroll();
    EXPECT_EQ(state.m_handPage, 0);
}

TEST_F(PlayerHandTest, ComputerHandShowsAtMostSixBacks) {
    Arrange({.computer = {"6s", "7s", "8s", "9s", "10s", "Js", "Qs", "Ks"}});
    view.ShowComputerHand();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(view.PictureIn(kComputerPlaces[k]), state.m_backPicture);
    // Only six of the eight cards have a place; the counter still gives the full number.
    EXPECT_EQ(view.TextIn(kComputerCounter), "8");

    // The second redraw uses the same view, so the backs from the first one have to be replaced.
    state.m_computerCount = 0;
    view.ShowComputerHand();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(view.PictureIn(kComputerPlaces[k]), state.m_emptyPicture);
    EXPECT_EQ(view.TextIn(kComputerCounter), "0");
}

}  // namespace
